#include "recommend/listings.h"

#include <array>
#include <optional>
#include <vector>

#include "data/gap_records.h"
#include "data/gbk.h"
#include "data/text_list.h"
#include "recommend/base.h"

namespace lanshu {
namespace {

LANSHU_GBK(期推荐大底, "期推荐大底\r\n")
LANSHU_GBK(组六字, "组六")
LANSHU_GBK(组三字, "组三")
LANSHU_GBK(注字, "注")
LANSHU_GBK(期推荐投注, "期推荐投注\r\n")
LANSHU_GBK(组六行头, "组六  ")
LANSHU_GBK(组三行头, "组三  ")
LANSHU_GBK(组六投资, "  注   ：   投资  ")
LANSHU_GBK(组三投资, "  注   ：    投资  ")
LANSHU_GBK(元行尾, "  元\r\n")
LANSHU_GBK(中字, "   中")
LANSHU_GBK(豹子字, "   豹子")
LANSHU_GBK(组3字, "   组3 ")
LANSHU_GBK(组六类, "   组六")
LANSHU_GBK(注组三, "注::组三")

const std::string 横线(80, '-');

// 组三 when any two of the three space-separated parts are equal as text
// (triples included); a missing part reads as the empty text.
bool 是组三(std::string_view 空格形式) {
    const auto 部分 = 分割文本(空格形式, " ");
    std::array<std::string_view, 3> p{};
    for (std::size_t k = 0; k < p.size() && k < 部分.size(); ++k) p[k] = 部分[k];
    return p[0] == p[1] || p[0] == p[2] || p[1] == p[2];
}

struct 分组 {
    std::vector<std::string_view> 组六, 组三;
};

分组 按组选分(const std::vector<std::string_view>& 项目) {
    分组 g;
    for (auto 项 : 项目) (是组三(项) ? g.组三 : g.组六).push_back(项);
    return g;
}

// Every number in 组选形式 followed by one space.
void 写号码(std::string& 文本, const std::vector<std::string_view>& 号码) {
    for (auto 项 : 号码) {
        文本 += 删除空格(项);
        文本 += ' ';
    }
}

std::string 金额(std::size_t 注数) { return 到文本(static_cast<double>(注数) * 单注金额); }

// A line of the records as a draw's record: seven fields, field 2 three digits.
std::optional<间距分析记录> 读记录(std::string_view 行) {
    auto r = 解析间距分析记录(行);
    if (!r) return r;
    const std::string& 组选 = r->字段[1];
    if (组选.size() != 3) return std::nullopt;
    for (char c : 组选)
        if (c < '0' || c > '9') return std::nullopt;
    return r;
}

}  // namespace

std::string 推荐大底清单(long long 下期期号, std::string_view 大底) {
    const auto g = 按组选分(拆行(大底));
    std::string 文本 = "\r\n" + std::string(32, ' ');
    文本 += 到文本(下期期号);
    文本 += 期推荐大底();
    文本 += 横线;
    写号码(文本, g.组六);
    文本 += 组六字() + 到文本(g.组六.size()) + 注字() + " ";
    文本 += "\r\n\r\n\r\n";
    写号码(文本, g.组三);
    文本 += 组三字() + 到文本(g.组三.size()) + 注字() + " ";
    文本 += 横线 + " ";
    return 文本;
}

std::string 深度推荐投注清单(long long 下期期号, std::string_view 大底, std::string_view 模式列表) {
    // The base in 组选形式 followed by the mode list: what stands twice is in both.
    std::string 合并;
    for (auto 项 : 拆行(大底)) 追加行(合并, 删除空格(项));
    合并.append(模式列表);
    const std::string 两次 = 按出现次数取行(合并).两次;
    std::vector<std::string> 投注;
    for (auto 项 : 拆行(两次)) 投注.push_back(添加空格(项));
    const auto g = 按组选分(std::vector<std::string_view>(投注.begin(), 投注.end()));

    std::string 文本 = "\r\n" + std::string(31, ' ');
    文本 += 到文本(下期期号);
    文本 += 期推荐投注();
    文本 += 横线 + "\r\n";
    写号码(文本, g.组六);
    文本 += "\r\n\r\n" + std::string(15, ' ') + 组六行头() + 到文本(g.组六.size()) + 组六投资() + 金额(g.组六.size()) +
          元行尾() + "\r\n";
    写号码(文本, g.组三);
    文本 += "\r\n\r\n" + std::string(15, ' ') + 组三行头() + 到文本(g.组三.size()) + 组三投资() + 金额(g.组三.size()) +
          元行尾();
    文本 += 横线;
    return 文本;
}

std::string 验证(std::string_view 间距分析记录文本, const std::function<void()>& 每期) {
    const auto 行 = 拆行(间距分析记录文本);
    std::string 文本;
    for (std::size_t i = 0; i + 1 < 行.size(); ++i) {
        if (每期) 每期();
        // A line that is no record gives neither a base nor a next draw: the
        // two periods it takes part in are left out, the others still shown.
        const auto 本期 = 读记录(行[i]);
        const auto 下期 = 读记录(行[i + 1]);
        if (!本期 || !下期) continue;
        const std::string& 开奖 = 下期->字段[1];

        bool 中 = false;
        std::size_t 组六数 = 0, 组三数 = 0;
        std::string 号;
        for (auto 项 : 推荐大底项(本期->间距属性, 本期->首间距)) {
            号.clear();
            for (char c : 项)
                if (c != ' ') 号 += c;  // 组选形式
            中 = 中 || 号 == 开奖;
            const int a = 数位(号, 0), b = 数位(号, 1), c = 数位(号, 2);
            (a == b || b == c ? 组三数 : 组六数) += 1;
        }
        const int d1 = 数位(开奖, 0), d2 = 数位(开奖, 1), d3 = 数位(开奖, 2);
        const std::string& 类别 = d1 == d2 && d2 == d3 ? 豹子字() : d1 == d2 || d2 == d3 ? 组3字() : 组六类();

        文本 += 到文本(本期->下期期号);
        文本 += "  ";
        文本 += 开奖;
        文本 += 中 ? 中字() : std::string("   0 ");
        文本 += 类别;
        文本 += 组六类();
        文本 += 到文本(组六数);
        文本 += 注组三();
        文本 += 到文本(组三数);
        文本 += 注字();
        文本 += "\r\n";
    }
    return 文本;
}

}  // namespace lanshu
