#include "online/history_update.h"

#include <algorithm>
#include <limits>

#include "data/gbk.h"
#include "data/history.h"
#include "data/text_list.h"
#include "online/markers.h"

namespace lanshu {
namespace {

LANSHU_GBK(一号首页, "/cp/3D/h_data.asp?sortid=5")
LANSHU_GBK(一号续页, "/cp/3D/H_data.asp?sort=天天彩选3&sortid=5&page=")
LANSHU_GBK(一号表头, "开奖公告历史数据")
LANSHU_GBK(一号行标, "详情请看")
LANSHU_GBK(二号表头, "中奖公告")
LANSHU_GBK(二号行标, "查看")

LANSHU_GBK(更新标题, "在线更新数据")
LANSHU_GBK(程序标题, "福彩3d岚枢星仪")
LANSHU_GBK(一号无数据, "1号服务器无法获取新的3D数据！\r\n现在进入2号服务器更新数据。")
LANSHU_GBK(二号无数据, "无法获取新的3D数据，请查看是否在线！或 稍候更新......。")
LANSHU_GBK(首次创建文本, "首次使用本软件 系统将创建新的3D数据。请重新启动本软件。")
LANSHU_GBK(首次不全文本, "首次使用本软件 请错过晚上7--9点的时间")
LANSHU_GBK(没有新数据, "没有发现新的 3D 数据 ！")
LANSHU_GBK(下载错误, "下载数据错误 请错过晚上7--9点的时间，或者手工更新数据")
LANSHU_GBK(发现新数据, "发现了新的 3D 数据,是否更新 ？")
LANSHU_GBK(更新完毕文本, "数据更新完毕，请重新启动｛岚枢星仪）！")
LANSHU_GBK(写入失败文本, "3D 数据无法写入，原有数据没有改变：")
LANSHU_GBK(输入为空, "数据框没有任何内容")
LANSHU_GBK(输入格式错, "输入的数据格式不对，正规格式如：2006058 128 \r\n请重新输入！")
LANSHU_GBK(没有历史, "系统内没有3D数据，无法手工更新。\r\n请先在线更新数据。")

constexpr std::size_t 全部 = std::numeric_limits<std::size_t>::max();

提示消息 更新消息(const std::string& 文本, 消息图标 图标 = 消息图标::无) {
    return {文本, 更新标题(), 图标};
}

bool 全是数字(std::string_view 文本) {
    return std::all_of(文本.begin(), 文本.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool 是开奖记录(std::string_view 行) {
    return 行.size() == 历史行长度 && 全是数字(行.substr(0, 7)) && 行[7] == ' ' &&
           全是数字(行.substr(8));
}

// The issue of the newest (last) record, as a number; 0 when there is none.
long long 最新期号(std::string_view 列表) {
    const auto 行 = 拆行(列表);
    return 行.empty() ? 0 : 到整数(行.back().substr(0, 7));
}

// The longest a cell may be: an issue cell holds its seven digits and a few
// bytes more, a digit cell a few bytes.
constexpr std::size_t 最长格 = 64;

// Appends the cell W stands before (the text before the next "<"), its
// first 取 bytes. A cell longer than any real one is no value: the row keeps
// its first 最长格 + 1 bytes with line breaks made blanks, an item no record
// can be, so the list is malformed and a page without "<" is not copied row
// by row.
void 追加格(页面游标& W, std::string& 列表, std::size_t 取 = std::string_view::npos) {
    const std::string_view 格 = W.标记前("<");
    if (格.size() <= 最长格) {
        列表.append(格.substr(0, 取));
        return;
    }
    const std::size_t 起 = 列表.size();
    列表.append(格.substr(0, 最长格 + 1));
    std::replace_if(列表.begin() + static_cast<std::ptrdiff_t>(起), 列表.end(),
                    [](char c) { return c == '\r' || c == '\n'; }, ' ');
}

// One row of source 1, W standing before its cells.
void 读一号行(页面游标& W, std::string& 列表) {
    W.切到标记后("bordercolor");
    W.切到标记后(">");
    追加格(W, 列表, 7);
    W.切到标记后(">");
    W.切到标记后(">");
    列表.append(" ");
    追加格(W, 列表);
    列表.append(换行);
}

// One row of source 2: the issue, a date, then the three digits in cells.
void 读二号行(页面游标& W, std::string& 列表) {
    W.切到标记后("center");
    W.切到标记后("<td>");
    追加格(W, 列表, 7);
    W.切到标记后("<td>");
    W.切到标记后("-");
    W.切到标记后("<td>");
    列表.append(" ");
    for (int k = 0; k < 3; ++k) {
        if (k) W.切到标记后("<td>");
        追加格(W, 列表);
    }
    列表.append(换行);
}

}  // namespace

const std::vector<下载页>& 下载计划(下载源 源) {
    static const std::vector<下载页> 一号 = [] {
        std::vector<下载页> 页{{一号首页(), 1, 12, 全部}};
        const int 进度[] = {25, 37, 50, 63, 75, 88, 100};
        for (int k = 2; k <= 8; ++k) 页.push_back({一号续页() + 到文本(k), {}, 进度[k - 2], 全部});
        return 页;
    }();
    static const std::vector<下载页> 二号 = [] {
        std::vector<下载页> 页;
        const int 进度[] = {25, 37, 50, 62, 75, 87};
        for (int k = 1; k <= 6; ++k) 页.push_back({"/zjhmgg3d.asp?Page=" + 到文本(k), {}, 进度[k - 1], 全部});
        页.push_back({"/zjhmgg3d.asp?Page=7", {}, {}, 20});
        return 页;
    }();
    return 源 == 下载源::一号服务器 ? 一号 : 二号;
}

const std::string& 下载主机(下载源 源, const 网络设置& 设置) {
    return 源 == 下载源::一号服务器 ? 设置.一号服务器主机 : 设置.二号服务器主机;
}

void 读下载页(下载源 源, std::string_view 页面, std::size_t 最多行数, std::string& 列表) {
    const bool 一号 = 源 == 下载源::一号服务器;
    const std::string& 行标 = 一号 ? 一号行标() : 二号行标();
    页面游标 W(页面);
    W.切到标记后(一号 ? 一号表头() : 二号表头());
    // The row marker is looked for exactly; each pass cuts past one of them.
    // A list of more rows than a download takes is never written, so the walk
    // stops one row past that: a page of endless rows costs no more than a real one.
    const std::size_t 已有 = 项数(列表);
    for (std::size_t 行数 = 0; 行数 < 最多行数 && 已有 + 行数 <= 历史记录数 && W.含有(行标); ++行数) {
        一号 ? 读一号行(W, 列表) : 读二号行(W, 列表);
        W.切到标记后(行标);
    }
}

std::string 倒序列表(std::string_view 列表) {
    auto 项 = 拆行(列表);
    std::reverse(项.begin(), 项.end());
    return 合并行(项);
}

std::string 下载开奖列表(下载源 源, 操作取页& 取页, const std::function<void(int)>& 进度) {
    std::string 列表;
    const std::string& 主机 = 下载主机(源, 取页.设置());
    for (const 下载页& 页 : 下载计划(源)) {
        const 网页 取得 = 取页.取网页(主机, 页.路径);
        if (页.取后进度) 进度(*页.取后进度);
        读下载页(源, 取得.正文, 页.最多行数, 列表);
        if (页.读后进度) 进度(*页.读后进度);
        if (取得.无应答) break;
    }
    return 倒序列表(列表);
}

bool 是下一期(long long 前期号, long long 后期号) {
    const long long 年 = 前期号 / 1000, 号 = 前期号 % 1000;
    return (后期号 == 前期号 + 1 && 号 < 999) || 后期号 == (年 + 1) * 1000 + 1;
}

bool 期号相连(std::string_view 列表) {
    const auto 行 = 拆行(列表);
    return std::adjacent_find(行.begin(), 行.end(), [](std::string_view 前, std::string_view 后) {
               return !是下一期(到整数(前.substr(0, 7)), 到整数(后.substr(0, 7)));
           }) == 行.end();
}

bool 是开奖列表(std::string_view 列表) {
    if (列表.size() < 换行.size() || 列表.substr(列表.size() - 换行.size()) != 换行) return false;
    const auto 行 = 拆行(列表);
    return std::all_of(行.begin(), 行.end(), 是开奖记录);
}

下载判定 判定下载(下载源 源, std::string_view 已存历史, std::string_view 列表) {
    if (列表.empty()) {
        return 源 == 下载源::一号服务器 ? 下载判定{下载结论::换二号服务器, 更新消息(一号无数据())}
                                       : 下载判定{下载结论::结束, 更新消息(二号无数据())};
    }
    const bool 完整 = 列表.size() == 历史文件长度;
    const bool 完好 = 是开奖列表(列表);
    if (已存历史.empty()) {
        if (!完整) return {下载结论::结束, 更新消息(首次不全文本())};
        if (!完好 || !期号相连(列表)) return {下载结论::结束, 更新消息(下载错误())};
        return {下载结论::首次创建, 更新消息(首次创建文本())};
    }
    // The newest issue of a malformed list cannot be read: a download error.
    if (!完好) return {下载结论::结束, 更新消息(下载错误())};
    // A stored history whose issues do not run (a mistyped manual entry, a
    // file written elsewhere) has no newest issue to trust: were it compared,
    // a made-up 9999216 would refuse every genuine list for good.
    if (期号相连(已存历史) && 最新期号(列表) <= 最新期号(已存历史))
        return {下载结论::结束, 更新消息(没有新数据())};
    // Only the site's latest 200 draws run one by one; a page served twice, a
    // lost row or made-up issues are not. The test comes after the one above:
    // a genuine list that lost a page is still told that nothing is new.
    if (!完整 || !期号相连(列表)) return {下载结论::结束, 更新消息(下载错误())};
    return {下载结论::询问更新, 更新消息(发现新数据(), 消息图标::警告)};
}

const 提示消息& 更新完毕消息() {
    static const 提示消息 消息 = 更新消息(更新完毕文本());
    return 消息;
}

提示消息 写入失败消息(const 写入结果& 结果) {
    return 更新消息(写入失败文本() + "\r\n" + 转GBK(结果.错误), 消息图标::错误);
}

手工更新 手工更新数据(std::string_view 输入, std::string_view 已存历史) {
    手工更新 结果;
    if (输入.empty()) {
        结果.消息 = {输入为空(), 程序标题(), 消息图标::无};
        结果.清空输入框 = true;
        return 结果;
    }
    if (!是开奖记录(输入)) {
        结果.消息 = {输入格式错(), 程序标题(), 消息图标::无};
        结果.清空输入框 = true;
        return 结果;
    }
    // Without a history the entry would leave a one-record file that the
    // next start deletes: the user downloads the history first.
    if (已存历史.empty()) {
        结果.消息 = {没有历史(), 程序标题(), 消息图标::无};
        return 结果;
    }
    std::string 文本(已存历史);
    文本 += 输入;
    auto 行 = 拆行(文本);
    行.erase(行.begin());
    结果.新历史 = 合并行(行);
    结果.写入 = true;
    return 结果;
}

}  // namespace lanshu
