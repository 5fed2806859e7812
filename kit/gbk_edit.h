#pragma once
// An edit box that carries its text as GBK bytes. What a handler or a file
// puts into it is kept byte for byte and read back unchanged; only after the
// user edits the box is its text taken from the widget again.

#include <QPlainTextEdit>
#include <string>

namespace lanshu {

class GbkEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit GbkEdit(QWidget* parent = nullptr);

    // The GBK text, CR LF line ends when it came from the widget.
    const std::string& 内容() const;
    void 置内容(std::string 文本);

private:
    mutable std::string 内容_;
    mutable bool 已编辑_ = false;  // the widget holds a newer text than 内容_
    bool 设置中_ = false;
};

}  // namespace lanshu
