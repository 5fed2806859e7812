/*
 * Counts how the digits of draws and combinations match the entries of a typed string, and draws
 * random strings for the same use. 显示自定义字符串 refuses an empty string; otherwise it sums the matches
 * per digit once, builds one table line per history record, then sorts the combinations into
 * overlapping parts by their count. Both loops share one progress counter, so the percentage runs
 * across the two together.
 */
#include "filter/custom_string.h"

#include <algorithm>

#include "data/gbk.h"
#include "data/tables.h"
#include "data/text_list.h"

namespace lanshu {
namespace {

LANSHU_GBK(统计表头, " 期号      奖号    结果\r\n****************************\r\n")
LANSHU_GBK(空字符串文本, "输入框内没有字符串，请填写你要察看的字符串。")
LANSHU_GBK(错误标题, "错误")

// Reports the percentage each time another tenth of the work is done.
class 进度报告 {
public:
    进度报告(const std::function<void(int)>& 进度, std::size_t 总数) : 进度_(进度), 总数_(总数) {}
    void 完成一项() {
        if (!进度_ || 总数_ == 0) return;
        const int 百分 = static_cast<int>(++完成_ * 100 / 总数_);
        // Calls back only when the tens digit changes. With 300 items, item 29 gives 9 and stays
        // silent, item 30 gives 10 and is reported, and the next report is 20 at item 60.
        if (百分 / 10 != 上次_ / 10) 进度_(百分);
        上次_ = 百分;
    }

private:
    const std::function<void(int)>& 进度_;
    std::size_t 总数_;
    std::size_t 完成_ = 0;
    int 上次_ = 0;
};

}  // namespace

std::vector<double> 自定义串项(std::string_view 自定义字符串) {
    std::vector<double> 项;
    // Two spaces in a row yield an empty entry, which reads as 0 and therefore matches the digit
    // 0.
    for (auto e : 分割文本(自定义字符串, " ")) 项.push_back(到数值(e));
    return 项;
}

int 自定义串命中数(int d1, int d2, int d3, const std::vector<double>& 项) {
    int 数 = 0;
    for (double e : 项) 数 += 约等于(d1, e) + 约等于(d2, e) + 约等于(d3, e);
    return 数;
}

自定义串显示 显示自定义字符串(std::string_view 自定义字符串, std::string_view 历史文本,
                              const std::function<void(int)>& 进度) {
    自定义串显示 结果;
    if (自定义字符串.empty()) {
        结果.消息 = 提示消息{空字符串文本(), 错误标题(), 消息图标::错误};
        return 结果;
    }

    // A digit's count against the entries, once per digit value.
    const auto 项 = 自定义串项(自定义字符串);
    // A repeated entry counts twice: "0 3 3" gives 命中[3] = 2, so the draw 335 scores 2 + 2 + 0 =
    // 4.
    std::array<int, 10> 命中{};
    for (int d = 0; d < 10; ++d)
        for (double e : 项) 命中[d] += 约等于(d, e);
    const auto 数 = [&](int a, int b, int c) { return 命中[a] + 命中[b] + 命中[c]; };

    const auto 记录 = 拆行(历史文本);
    const auto 组合 = 拆行(全组合编辑框());
    if (进度) 进度(0);
    进度报告 报告(进度, 记录.size() + 组合.size());

    std::string 表 = 统计表头();
    表.reserve(表.size() + 记录.size() * 24);
    for (auto 行 : 记录) {
        const auto 字段 = 分割文本(行, " ");
        const std::string_view 期号 = 字段.empty() ? std::string_view{} : 字段[0];
        const std::string_view 奖号 = 字段.size() > 1 ? 字段[1] : std::string_view{};
        表 += 期号;
        表 += "    ";
        表 += 奖号;
        表 += "       ";
        表 += 到文本(数(数位(奖号, 0), 数位(奖号, 1), 数位(奖号, 2)));
        表 += 换行;
        报告.完成一项();
    }
    结果.统计表 = std::move(表);

    // Every part whose counts hold the combination's count; above 3, none.
    using enum 自定义部分;
    // Indexed by hit count; -1 marks an unused slot. A count of 1 goes to 一, 零一 and 一二.
    static constexpr std::array<std::array<int, 3>, 4> 所属{{
        {{static_cast<int>(零), static_cast<int>(零一), -1}},
        {{static_cast<int>(一), static_cast<int>(零一), static_cast<int>(一二)}},
        {{static_cast<int>(二), static_cast<int>(一二), static_cast<int>(二三)}},
        {{static_cast<int>(三), static_cast<int>(二三), -1}},
    }};
    for (auto 行 : 组合) {
        // Combination lines have spaces between the digits, hence bytes 0, 2 and 4, where a draw
        // uses 0, 1 and 2.
        const int n = 数(数位(行, 0), 数位(行, 2), 数位(行, 4));
        if (n >= 0 && n <= 3)
            for (int p : 所属[n])
                if (p >= 0) 追加行(结果.段.段[p], 行);
        报告.完成一项();
    }
    return 结果;
}

std::string 随机字符串(int 位数, const std::function<int()>& 随机数字) {
    // The upper bound lets the loop below end: with more than ten digits wanted, no unused digit
    // would be left to draw.
    位数 = std::clamp(位数, 0, 10);
    std::array<bool, 10> 已有{};
    std::string 文本;
    for (int 已 = 0; 已 < 位数;) {
        const int d = 随机数字();
        if (d < 0 || d > 9 || 已有[d]) continue;
        已有[d] = true;
        文本 += static_cast<char>('0' + d);
        文本 += ' ';
        ++已;
    }
    return 文本;
}

}  // namespace lanshu
