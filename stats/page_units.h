#pragma once
// The filter's units on the statistics pages: the pages build them with
// their captions, places and design-time states; the filter reaches them
// through this set, by name, for what its handlers show, hide, move, read
// and connect, never through the widgets themselves.

#include <QAbstractButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace lanshu {

template <class 单元>
class 单元集 {
public:
    void 放(单元 u, QWidget* w) {
        const auto i = static_cast<std::size_t>(u);
        if (部件_.size() <= i) 部件_.resize(i + 1);
        部件_[i] = w;
    }

    void 设置可见(单元 u, bool 可见) { 部件(u)->setVisible(可见); }
    // As the handlers set it, whichever page is in front.
    bool 可见(单元 u) const { return !部件(u)->isHidden(); }
    void 设置左边(单元 u, int 左) { 部件(u)->move(左, 部件(u)->y()); }
    int 左边(单元 u) const { return 部件(u)->x(); }
    void 设置宽度(单元 u, int 宽) { 部件(u)->resize(宽, 部件(u)->height()); }

    // Buttons, check boxes and radios; a frame line is none of them.
    bool 选中(单元 u) const { return 按钮(u) && 按钮(u)->isChecked(); }
    void 设置选中(单元 u, bool 选中) {
        if (auto* b = 按钮(u)) b->setChecked(选中);
    }
    QString 标题(单元 u) const { return 按钮(u) ? 按钮(u)->text() : QString(); }
    void 设置标题(单元 u, const QString& 标题) {
        if (auto* b = 按钮(u)) b->setText(标题);
    }
    // A click, after a check box or radio has toggled.
    void 接单击(单元 u, std::function<void()> 处理) {
        if (auto* b = 按钮(u))
            QObject::connect(b, &QAbstractButton::clicked, b, [处理 = std::move(处理)] { 处理(); });
    }

private:
    QWidget* 部件(单元 u) const { return 部件_.at(static_cast<std::size_t>(u)); }
    QAbstractButton* 按钮(单元 u) const { return qobject_cast<QAbstractButton*>(部件(u)); }

    std::vector<QWidget*> 部件_;
};

}  // namespace lanshu
