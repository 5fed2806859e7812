#include "tests/online/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t* 计数 = nullptr;

}  // namespace

namespace lanshu::test {

分配计数::分配计数() { 计数 = &字节_; }
分配计数::~分配计数() { 计数 = nullptr; }

}  // namespace lanshu::test

// The array and nothrow forms call these two by default.
void* operator new(std::size_t 字节) {
    if (计数) *计数 += 字节;
    if (void* p = std::malloc(字节 ? 字节 : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
