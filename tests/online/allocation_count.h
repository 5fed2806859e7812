#pragma once
// Counts the bytes operator new hands out on the calling thread while a
// counter lives (one at a time): how much a parse allocates, whatever the other threads (the
// loopback server) do meanwhile. The test binary replaces operator new for it.

#include <cstddef>

namespace lanshu::test {

class 分配计数 {
public:
    分配计数();
    ~分配计数();
    分配计数(const 分配计数&) = delete;
    分配计数& operator=(const 分配计数&) = delete;

    // Bytes allocated so far on this thread since the counter was made.
    std::size_t 字节() const { return 字节_; }

private:
    std::size_t 字节_ = 0;
};

}  // namespace lanshu::test
