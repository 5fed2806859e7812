#pragma once
// 升级窗口, the one window of the upgrader: it hands the new installer's
// address to the browser, which offers to open or save it, and removes the
// upgrader's own file when the user leaves with "退 出" (only the hidden copy
// the program wrote; under any other name the file stays).

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace lanshu {

// What the window asks of the system; the tests record it instead.
struct 升级服务 {
    std::function<bool(const QString&)> 打开网址;  // an address opened in the browser; false: none could
    std::function<void(const QString&)> 提示;      // a message for the user
};

class UpgradeWindow : public QWidget {
    Q_OBJECT

public:
    // 安装程序地址: the installer's address, on the maker host with its scheme
    // (empty when no maker host is set).
    // 自身文件: the upgrader's own file, removed at "退 出" when it is the
    // hidden upgrader file beside the program.
    UpgradeWindow(QString 安装程序地址, 升级服务 服务, QString 自身文件, QWidget* parent = nullptr);

    void _升级窗口_创建完毕();      // the program's widget style
    void _升级窗口_按钮1_被单击();  // "确定升级": the download
    void _升级窗口_按钮2_被单击();  // "退 出": remove the hidden own file and end

private:
    QString 安装程序地址_;
    升级服务 服务_;
    QString 自身文件_;

    QLabel* 标签1 = nullptr;
    QLabel* 标签2 = nullptr;
    QPushButton* 按钮1 = nullptr;
    QPushButton* 按钮2 = nullptr;
};

}  // namespace lanshu
