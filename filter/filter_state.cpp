/*
 * Turns the filter state into fixed texts, a phase and the bet listing, without changing the
 * state. For the listing, the candidates are split into lines and classified once by comparing
 * their parts; the list is then walked twice, one group at a time, using the stored classes by
 * index. Captions, unit names and record openings are table or switch lookups on enum values. The
 * texts made with the GBK macro come out as GBK, while the unit names are plain literals.
 */
#include "filter/filter_state.h"

#include <array>
#include <vector>

#include "data/gbk.h"
#include "data/text_list.h"

namespace lanshu {
namespace {

LANSHU_GBK(下一步字, "下一步")
LANSHU_GBK(完成并保存字, "完成并保存")
LANSHU_GBK(返回继续模式过滤字, "返回继续模式过滤")
LANSHU_GBK(返回字符串继续过滤字, "返回字符串继续过滤")
LANSHU_GBK(返回自定义串继续过滤字, "返回自定义串继续过滤")

LANSHU_GBK(清单第, "                      第")
LANSHU_GBK(清单期, "期选出的投注号\r\n"
                   "------------------------------------------------------------------\r\n")
LANSHU_GBK(组六行, "\r\n\r\n                   组六  ")
LANSHU_GBK(组三行, "\r\n\r\n                   组三  ")
LANSHU_GBK(注行, "  注\r\n-----------------------------------------------------------------\r\n")

LANSHU_GBK(记录标题, "                 以下是您本次设置的过滤条件             \r\n"
                     "              ********************************               \r\n"
                     "第一步（模式过滤）：")
LANSHU_GBK(以大底为准字, "以大底为准，")
LANSHU_GBK(不以大底为准字, "不以大底为准，")
LANSHU_GBK(自定义大底字, "自定义大底，")

enum class 组选类 { 组六, 组三, 无 };

// The first three parts compared as texts: all different is 组六, any two
// equal is 组三 (a triple too); fewer than three parts cannot be told.
组选类 分类(std::string_view 项) {
    std::array<std::string_view, 3> 部分;
    // With fewer than three parts some slots are still empty views, and two empty ones would
    // compare equal and pass for 组三.
    if (前三部分(项, 部分) < 3) return 组选类::无;
    if (部分[0] == 部分[1] || 部分[0] == 部分[2] || 部分[1] == 部分[2]) return 组选类::组三;
    return 组选类::组六;
}

// One group's bets in 组选形式, each followed by a space; returns their count.
std::size_t 写组(std::string& 清单, const std::vector<std::string_view>& 项目,
                 const std::vector<组选类>& 类, 组选类 要) {
    std::size_t 数 = 0;
    for (std::size_t i = 0; i < 项目.size(); ++i) {
        if (类[i] != 要) continue;
        // Dropping the spaces turns "1 2 3" into "123 ".
        for (char c : 项目[i])
            if (c != ' ') 清单 += c;
        清单 += ' ';
        ++数;
    }
    return 数;
}

}  // namespace

std::size_t 前三部分(std::string_view 项, std::array<std::string_view, 3>& 部分) {
    std::size_t 数 = 0;
    逐项(项, " ", [&](std::string_view 段) {
        // Counting goes on past the third part, so "1 2 3 4" returns 4 but keeps 1, 2 and 3. The
        // kept parts are views into the caller's text and last no longer than it does.
        if (数 < 部分.size()) 部分[数] = 段;
        ++数;
    });
    return 数;
}

const std::string& 标题文本(下一步标题 标题) {
    return 标题 == 下一步标题::完成并保存 ? 完成并保存字() : 下一步字();
}

const std::string& 标题文本(返回标题 标题) {
    switch (标题) {
        case 返回标题::返回字符串继续过滤: return 返回字符串继续过滤字();
        case 返回标题::返回自定义串继续过滤: return 返回自定义串继续过滤字();
        case 返回标题::返回继续模式过滤: break;
    }
    return 返回继续模式过滤字();
}

过滤阶段 阶段(const 过滤状态& 状态) {
    const bool 第三步 = 状态.下一步 == 下一步标题::完成并保存;
    // Both flags are tested first, because the test below looks at step 1 alone and would answer B
    // for a finished step 2. Step 2's flag without step 1's gives A.
    if (状态.第一步已做 && 状态.第二步已做) return 第三步 ? 过滤阶段::C3 : 过滤阶段::C;
    if (状态.第一步已做) return 第三步 ? 过滤阶段::B3 : 过滤阶段::B;
    return 过滤阶段::A;
}

std::string 输出投注号清单(long long 下期期号, std::string_view 候选) {
    const auto 项目 = 拆行(候选);
    std::vector<组选类> 类;
    类.reserve(项目.size());
    for (auto 项 : 项目) 类.push_back(分类(项));

    std::string 清单;
    // A candidate such as "1 2 3" takes four bytes in the listing, "123 ". This is a size hint and
    // the string may still grow.
    清单.reserve(200 + 项目.size() * 4);
    清单 += 清单第();
    清单 += 到文本(下期期号);
    清单 += 清单期();
    // The count is known once the group is written, so its line stands below the bets.
    const std::size_t 六 = 写组(清单, 项目, 类, 组选类::组六);
    清单 += 组六行();
    清单 += 到文本(六);
    清单 += 注行();
    const std::size_t 三 = 写组(清单, 项目, 类, 组选类::组三);
    清单 += 组三行();
    清单 += 到文本(三);
    清单 += 注行();
    return 清单;
}

const char* 单元名(过滤单元 单元) {
    static constexpr const char* 名[] = {
        "选择模式超级按钮", "继续选择模式超级按钮", "显示模式超级按钮", "以大底为准选择框",
        "自定义大底选择框", "不以大底为准选择框", "标签6", "标签7", "选择字符串超级按钮",
        "排除选择框", "保留选择框", "标签3", "标签4", "标签5", "标签2", "保留1单选框",
        "保留2单选框", "保留3单选框", "保留12单选框", "保留23单选框", "显示字符串超级按钮",
    };
    // The enum value is the index, so a unit added to 过滤单元 needs its name at the same place in
    // this table.
    return 名[static_cast<std::size_t>(单元)];
}

const std::string& 记录开头(大底选项 大底) {
    static const std::array<std::string, 3> 开头{
        记录标题() + 以大底为准字(), 记录标题() + 不以大底为准字(), 记录标题() + 自定义大底字()};
    return 开头[static_cast<std::size_t>(大底)];
}

}  // namespace lanshu
