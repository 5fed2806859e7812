#pragma once
// The font configuration (fontconfig's files and caches, several milliseconds
// of parsing) read on a thread of its own while the application connects to
// the display: made just before the QApplication and waited for just after
// it, before the first font is asked for. Nothing uses fonts in between.

#include <thread>

namespace lanshu {

class 字体配置预读 {
public:
    字体配置预读();
    ~字体配置预读();  // waits, if 等待 has not
    字体配置预读(const 字体配置预读&) = delete;
    字体配置预读& operator=(const 字体配置预读&) = delete;

    void 等待();

private:
    std::thread 线_;
};

}  // namespace lanshu
