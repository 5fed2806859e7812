#pragma once
// Renewing the draw history 3D.dat: the latest 200 draws downloaded from one
// of two public result sources, or one draw typed by hand. The rules here are
// pure; the data-update page shows the progress, asks, writes and closes.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_folder.h"
#include "data/message.h"
#include "online/fetch.h"

namespace lanshu {

enum class 下载源 { 一号服务器 = 1, 二号服务器 = 2 };

// One page of a source's plan, in reading order.
struct 下载页 {
    std::string 路径;                // GBK, on the source's host
    std::optional<int> 取后进度;     // the progress once the page is fetched
    std::optional<int> 读后进度;     // the progress once its rows are read
    std::size_t 最多行数;            // rows read of the page
};

// Source 1: eight pages of 25 draws; source 2: six pages of 30 and the first
// 20 rows of page 7. 200 draws either way, newest first.
const std::vector<下载页>& 下载计划(下载源 源);

// The host of a source in the settings.
const std::string& 下载主机(下载源 源, const 网络设置& 设置);

// The rows of one page of a source, "期号 奖号" + CR LF each, in page order,
// appended to 列表; at most 最多行数 rows, and none once 列表 holds more than
// a download takes. A cell longer than any real one makes its row malformed,
// so a list costs a few kilobytes whatever the pages hold.
void 读下载页(下载源 源, std::string_view 页面, std::size_t 最多行数, std::string& 列表);

// The items of a line list from the last to the first, each with CR LF: the
// download's newest-first rows become the history's oldest-first order.
std::string 倒序列表(std::string_view 列表);

// Fetches a source's pages one after another and reads their rows; the list
// comes back oldest first. 进度 is told every position the plan gives. A page
// that cannot be fetched gives no rows and the next page follows; a host that
// gives no answer (refused, not found, timed out) ends the download, since
// the rest would wait as long. 取页 is the user action's: a host given up
// there is not asked again.
std::string 下载开奖列表(下载源 源, 操作取页& 取页, const std::function<void(int)>& 进度);

// Every item is a seven-digit issue, one space and three digits.
bool 是开奖列表(std::string_view 列表);

// Whether the issue (YYYYNNN) 后 is the draw after 前: the next number of the
// same year, or 001 of the next year. Real draws take no other step.
bool 是下一期(long long 前期号, long long 后期号);

// Whether every issue of a list (oldest first) is the draw after the one before.
bool 期号相连(std::string_view 列表);

enum class 下载结论 {
    换二号服务器,  // source 1 gave nothing: tell, then download from source 2
    结束,          // tell, and change nothing
    首次创建,      // no history yet: tell, write the list, close
    询问更新,      // ask; OK: write the list, tell 更新完毕消息, close
};

struct 下载判定 {
    下载结论 结论;
    提示消息 消息;  // told first (the question for 询问更新)
};

// What a downloaded list (oldest first) means against the stored history.
// A list is new only when its newest issue is later than the stored newest,
// and it is written only when it is 200 well-formed records whose issues run
// one by one (期号相连), at first use too.
下载判定 判定下载(下载源 源, std::string_view 已存历史, std::string_view 列表);

// "数据更新完毕，请重新启动｛岚枢星仪）！", after a rewrite.
const 提示消息& 更新完毕消息();

// A 3D.dat that could not be written; the old history stays.
提示消息 写入失败消息(const 写入结果& 结果);

struct 手工更新 {
    bool 写入 = false;        // 新历史 goes to 3D.dat
    bool 清空输入框 = false;
    std::string 新历史;       // the stored history without its oldest record, plus the entry
    提示消息 消息;            // told when nothing is written (after a write: 更新完毕消息)
};

// One draw typed by hand ("2006060 985") becomes the newest record; the
// oldest goes.
手工更新 手工更新数据(std::string_view 输入, std::string_view 已存历史);

}  // namespace lanshu
