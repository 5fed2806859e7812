/*
 * Gives the tests GBK bytes for UTF-8 literals through 转GBK.
 */
#include "data/gbk.h"
#include "tests/app/window_fixture.h"

namespace lanshu::test {

std::string GBK(std::string_view utf8) { return 转GBK(utf8); }

}  // namespace lanshu::test
