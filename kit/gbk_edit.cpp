/*
 * Keeps a GBK copy beside the widget's text and converts again only when it is read after an edit.
 */
#include "kit/gbk_edit.h"

#include "kit/ui_text.h"

namespace lanshu {

GbkEdit::GbkEdit(QWidget* parent) : QPlainTextEdit(parent) {
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!设置中_) 已编辑_ = true;
    });
}

const std::string& GbkEdit::内容() const {
    if (已编辑_) {
        内容_ = 框内文本(toPlainText());
        已编辑_ = false;
    }
    return 内容_;
}

void GbkEdit::置内容(std::string 文本) {
    // setPlainText emits textChanged before returning; unflagged, it would count as a user edit.
    设置中_ = true;
    setPlainText(显示文本(文本));
    设置中_ = false;
    内容_ = std::move(文本);
    已编辑_ = false;
}

}  // namespace lanshu
