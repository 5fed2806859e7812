#include "app/font_preload.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace lanshu {

字体配置预读::字体配置预读() {
    try {
        线_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread: Qt reads the configuration itself at the first font.
    }
}

字体配置预读::~字体配置预读() { 等待(); }

void 字体配置预读::等待() {
    if (线_.joinable()) 线_.join();
}

}  // namespace lanshu
