#include "recommend/custom_base.h"

#include "data/text_list.h"

namespace lanshu {

std::string 转换格式(std::string_view 待分割, 转换模式 模式, std::string_view 分割符号) {
    std::string 结果;
    switch (模式) {
        case 转换模式::添加空格:
            for (auto 项 : 拆行(待分割)) 追加行(结果, 添加空格(项));
            break;
        case 转换模式::删除空格:
            for (auto 项 : 拆行(待分割)) 追加行(结果, 删除空格(项));
            break;
        case 转换模式::分割符号:
            for (auto 项 : 分割文本(待分割, 分割符号)) 追加行(结果, 项);
            break;
        case 转换模式::无:
            break;
    }
    return 结果;
}

std::string 取入自定义大底(std::string_view 分割后) {
    std::string 结果;
    for (auto 项 : 拆行(分割后))
        if (项.size() == 5 || 项.size() == 6) 追加行(结果, 删首尾空(项));
    return 结果;
}

}  // namespace lanshu
