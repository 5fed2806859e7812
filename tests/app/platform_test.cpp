// The platform services the window leans on: the crossing of core messages
// into the dialog's texts, the message box as it is built, Qt's own dialogs
// in Chinese, and the chime module the program loads on first use.

#include <QCoreApplication>
#include <QFile>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLibrary>
#include <QMessageBox>
#include <QPushButton>
#include <QSoundEffect>
#include <QtEndian>
#include <QTest>

#include "kit/qt_platform.h"
#include "kit/qt_translations.h"
#include "tests/app/window_fixture.h"

using namespace lanshu;
using namespace lanshu::test;

class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void coreMessageReachesTheDialogAsText();
    void messageBoxShowsItsTitleOrNone();
    void qtDialogsSpeakChinese();
    void chimeModuleCarriesItsClip();
};

void PlatformTest::coreMessageReachesTheDialogAsText() {
    记录平台 平台;
    平台.回答.push_back(消息回答::取消);
    const 提示消息 消息{GBK("第一行\r\n\r\n第二行"), GBK("福彩3D岚枢星仪       友情提示"), 消息图标::信息};
    QCOMPARE(平台.显示(消息, 消息按钮::确定取消), 消息回答::取消);
    QCOMPARE(平台.显示(提示消息{GBK("数据错误，"), {}, 消息图标::无}), 消息回答::确定);

    QCOMPARE(平台.消息.size(), 2u);
    QCOMPARE(平台.消息[0].文本, 中("第一行\n\n第二行"));
    QCOMPARE(平台.消息[0].标题, 中("福彩3D岚枢星仪       友情提示"));
    QCOMPARE(平台.消息[0].图标, 消息图标::信息);
    QCOMPARE(平台.消息[0].按钮, 消息按钮::确定取消);
    QVERIFY(平台.消息[1].标题.isEmpty());
    QCOMPARE(平台.消息[1].按钮, 消息按钮::确定);
}

void PlatformTest::messageBoxShowsItsTitleOrNone() {
    // Qt shows the program's name for an empty window title: a box without
    // a title carries a blank, which shows as none.
    const auto 无题 = 建立消息框(中("数据不正确！"), {}, 消息图标::无, 消息按钮::确定);
    QCOMPARE(无题->windowTitle(), QStringLiteral(" "));
    QCOMPARE(无题->text(), 中("数据不正确！"));
    QCOMPARE(无题->buttons().size(), 1);
    QCOMPARE(无题->button(QMessageBox::Ok)->text(), 中("确定"));

    const auto 有题 = 建立消息框(中("是否更新？"), 中("福彩3D岚枢星仪       友情提示"), 消息图标::询问,
                                 消息按钮::确定取消);
    QCOMPARE(有题->windowTitle(), 中("福彩3D岚枢星仪       友情提示"));
    QCOMPARE(有题->icon(), QMessageBox::Question);
    QCOMPARE(有题->button(QMessageBox::Cancel)->text(), 中("取消"));
    QCOMPARE(有题->defaultButton(), 有题->button(QMessageBox::Ok));
}

void PlatformTest::qtDialogsSpeakChinese() {
    QVERIFY(使用Qt中文译文());
    QVERIFY(使用Qt中文译文());  // once is enough; a second call changes nothing

    // The open-file dialog as the platform opens it (Qt's own, not shown).
    QFileDialog 对话(nullptr, QString(), QString(), 中("文本文件 (*.txt)"));
    对话.setOption(QFileDialog::DontUseNativeDialog);
    对话.setFileMode(QFileDialog::ExistingFile);
    const auto 标签 = [&](const char* 名) { return 对话.findChild<QLabel*>(名)->text(); };
    QCOMPARE(标签("lookInLabel"), 中("查找范围："));
    QCOMPARE(标签("fileNameLabel"), 中("文件名称(&N)："));
    auto* 按钮 = 对话.findChild<QDialogButtonBox*>("buttonBox");
    QCOMPARE(按钮->button(QDialogButtonBox::Open)->text(), 中("打开(&O)"));
    QCOMPARE(按钮->button(QDialogButtonBox::Cancel)->text(), 中("取消"));
}

void PlatformTest::chimeModuleCarriesItsClip() {
    // Beside the program, as Qt平台服务 looks for it.
    QLibrary 模块(QCoreApplication::applicationDirPath() + "/liblanshu_chime");
    auto 播放 = reinterpret_cast<void (*)()>(模块.resolve("lanshu_play_chime"));
    QVERIFY2(播放, qPrintable(模块.errorString()));
    播放();  // no audio device here: it must simply not fail
    // The clip loads as a sound effect. Waiting for it also keeps the test
    // from ending with the load under way: Qt Multimedia never frees a load
    // cut off at exit, and LeakSanitizer reports it.
    auto* 效果 = QCoreApplication::instance()->findChild<QSoundEffect*>();
    QVERIFY(效果);
    QTRY_COMPARE(效果->status(), QSoundEffect::Ready);

    QFile 片段(":/sounds/done.wav");
    QVERIFY(片段.open(QIODevice::ReadOnly));
    const QByteArray 字节 = 片段.readAll();
    QVERIFY(字节.startsWith("RIFF") && 字节.mid(8, 8) == "WAVEfmt ");
    const auto 读32 = [&](int 位) {
        return qFromLittleEndian<quint32>(字节.constData() + 位);
    };
    const double 秒 = double(读32(40)) / 读32(28);  // data bytes / bytes per second
    QVERIFY2(秒 > 1.5 && 秒 < 2.5, qPrintable(QString::number(秒)));
}

QTEST_MAIN(PlatformTest)
#include "platform_test.moc"
