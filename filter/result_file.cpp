/*
 * Names, recognises and writes the saved result. The recogniser parses a name into four numbers
 * and rebuilds it with the same function that names a new file, so a change of the format has to
 * be made in both the parsing and the building. Saving turns the outcome of the write into a
 * message for the user.
 */
#include "filter/result_file.h"

#include "data/data_folder.h"
#include "data/gbk.h"
#include "data/text_list.h"

namespace lanshu {
namespace {

LANSHU_GBK(日字, "日")
LANSHU_GBK(时字, "时")
LANSHU_GBK(分字, "分")
LANSHU_GBK(秒选择注数, "秒选择注数.txt")
LANSHU_GBK(保存成功, "保存成功。保存在本软件的运行目录内。")
LANSHU_GBK(保存失败, "保存失败，过滤结果没有写入本软件的运行目录：\r\n")

}  // namespace

std::string 选择注数文件名(const 本地时间& 时间) {
    return 到文本(时间.日) + 日字() + 到文本(时间.时) + 时字() + 到文本(时间.分) + 分字() +
           到文本(时间.秒) + 秒选择注数();
}

bool 是选择注数文件名(std::string_view 文件名) {
    // Four numbers, each followed by its word; rebuilt, the name must come
    // out the same, byte for byte.
    const std::string 名 = 转GBK(文件名);
    const std::string* 词[] = {&日字(), &时字(), &分字(), &秒选择注数()};
    int 数[4] = {};
    std::size_t 位 = 0;
    for (int k = 0; k < 4; ++k) {
        // Two digits at most: "123日" stops before the 3, where the word is expected, and is
        // refused.
        const std::size_t 始 = 位;
        while (位 < 名.size() && 位 - 始 < 2 && 名[位] >= '0' && 名[位] <= '9') ++位;
        if (位 == 始 || 名.compare(位, 词[k]->size(), *词[k]) != 0) return false;
        数[k] = static_cast<int>(到整数(std::string_view(名).substr(始, 位 - 始)));
        位 += 词[k]->size();
    }
    const 本地时间 时间{数[0], 数[1], 数[2], 数[3]};
    // The rebuild catches leading zeros: "08日" parses as 8 but comes out as "8日". The length test
    // refuses text after the last word.
    return 位 == 名.size() && 时间.日 >= 1 && 时间.日 <= 31 && 时间.时 <= 23 && 时间.分 <= 59 &&
           时间.秒 <= 59 && 转UTF8(选择注数文件名(时间)) == 文件名;
}

std::string 选择注数内容(const 过滤状态& 状态) {
    return 状态.结果编辑框 + 状态.过滤步骤记录编辑框;
}

提示消息 保存选择注数(const std::filesystem::path& 运行目录, const 本地时间& 时间,
                      const 过滤状态& 状态) {
    const auto 路径 = 运行目录 / std::filesystem::path(转UTF8(选择注数文件名(时间)));
    const 写入结果 写 = 原子写文件(路径, 选择注数内容(状态));
    if (!写) return {保存失败() + 转GBK(写.错误), {}, 消息图标::错误};
    return {保存成功(), {}, 消息图标::无};
}

}  // namespace lanshu
