#pragma once
// The custom string of page 2: how every stored draw hits it (自定义串统计表)
// and the seven parts of the 220 combinations by their hit count, which
// step 3 keeps or excludes. Also the random string of N distinct digits.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/message.h"

namespace lanshu {

// The design content of 自定义字符串编辑框.
inline constexpr std::string_view 默认自定义字符串 = "0 3 6 9";

// The seven parts, in the order of their radios on page 2.
enum class 自定义部分 { 零, 一, 二, 三, 零一, 一二, 二三 };
inline constexpr std::size_t 自定义部分数 = 7;

// 自定义字符串0编辑框 .. 自定义字符串23编辑框: 空格形式 lines in combination order.
struct 自定义串段集 {
    std::array<std::string, 自定义部分数> 段;
    const std::string& operator[](自定义部分 部分) const {
        return 段[static_cast<std::size_t>(部分)];
    }
    bool operator==(const 自定义串段集&) const = default;
};

// The entries of a custom string (split at single spaces) as numbers.
std::vector<double> 自定义串项(std::string_view 自定义字符串);

// 自定义串命中数: the pairs (position, entry) whose digit equals the entry as a
// number. A repeated digit counts at each position, a repeated entry twice.
int 自定义串命中数(int d1, int d2, int d3, const std::vector<double>& 项);

// What a click of 显示自定义字符串 (or 随机字符串 after drawing) leaves.
struct 自定义串显示 {
    std::optional<提示消息> 消息;       // the string is empty: nothing is built
    std::optional<std::string> 统计表;  // the new text of 编辑框8; none: it stays as it was
    自定义串段集 段;                    // replaced on every click; empty when refused
};

// Builds the table over the history text (3D.dat as read: "期号 奖号" lines,
// oldest first) and the seven parts. 进度 gets 0 when the work starts (not
// for a refused string), then the percentage done a few times on the way.
自定义串显示 显示自定义字符串(std::string_view 自定义字符串, std::string_view 历史文本,
                              const std::function<void(int)>& 进度 = {});

// N distinct digits in the order drawn, each followed by one space. 随机数字
// gives uniformly random integers 0 to 9; repeats are drawn again. N is taken
// within 0 to 10, the most distinct digits there are.
std::string 随机字符串(int 位数, const std::function<int()>& 随机数字);

}  // namespace lanshu
