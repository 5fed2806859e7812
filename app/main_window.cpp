#include "app/main_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

#include "app/start_picture.h"
#include "app/toolbar_labels.h"
#include "filter/custom_string_page.h"
#include "filter/filter_feature.h"
#include "filter/result_page.h"
#include "kit/click_label.h"
#include "kit/ui_text.h"
#include "online/data_update_page.h"
#include "online/online_actions.h"
#include "recommend/base_maker_page.h"
#include "recommend/calculator_page.h"
#include "recommend/custom_base_page.h"
#include "recommend/recommend_actions.h"
#include "stats/mode_page.h"
#include "stats/string_page.h"

namespace lanshu {

namespace {

constexpr int 窗口宽 = 671;
constexpr int 窗口高 = 555;

// The toolbar items over the caption strip, in window coordinates.
constexpr QRect 工具项位置[9] = {
    {24, 64, 64, 16},  {104, 64, 80, 16}, {192, 64, 64, 16}, {264, 64, 56, 16}, {336, 64, 40, 16},
    {384, 64, 64, 16}, {456, 64, 64, 16}, {520, 64, 64, 16}, {592, 64, 56, 16},
};
constexpr QRect 标签1位置{24, 64, 632, 16};

// The string boxes on 画板1 (left, top), 64 x 24 each.
constexpr QPoint 字符串框位置[8] = {{362, 3},  {362, 22}, {434, 3}, {434, 22},
                                    {506, 3},  {506, 22}, {586, 3}, {586, 22}};

const QColor 深红(150, 18, 28);
const QColor 朱红(205, 40, 40);
const QColor 底色(246, 242, 234);

// Every distinct font costs a font match and a glyph cache at start-up: the
// window keeps to its base font, this bold one and the output box's.
QFont 标题字体() { return 程序字体(16, true); }

// The graphic buttons' pictures: white strokes on the header.
QIcon 画图标(bool 关闭) {
    QPixmap 图(16, 16);
    图.fill(Qt::transparent);
    QPainter p(&图);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    if (关闭) {
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    } else {
        p.drawLine(QPointF(3, 11.5), QPointF(13, 11.5));
    }
    return QIcon(图);
}

}  // namespace

MainWindow::MainWindow(平台服务& 平台, std::filesystem::path 运行目录, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      平台_(平台),
      目录_(std::move(运行目录)) {
    setObjectName(中("启动窗口"));
    setWindowTitle(中("福彩3d岚枢星仪"));
    setFixedSize(窗口宽, 窗口高);

    setFont(程序字体(12));

    QPalette 调色 = palette();
    调色.setColor(QPalette::Window, 底色);
    setPalette(调色);
    setAutoFillBackground(true);

    推荐_ = std::make_unique<RecommendActions>(*this);
    在线_ = std::make_unique<OnlineActions>(*this);

    建立头部();
    建立选择面板();
    建立选择夹();
    建立工具栏();  // after the panel and the pages: the click areas lie on top
    建立菜单();
}

MainWindow::~MainWindow() = default;

void MainWindow::建立头部() {
    启动窗口头标签 = new QLabel(中("         3D岚枢星仪V3.3"), this);
    启动窗口头标签->setObjectName(中("启动窗口头标签"));
    启动窗口头标签->setGeometry(0, 0, 窗口宽, 44);
    {
        QLinearGradient 渐变(0, 0, 0, 44);
        渐变.setColorAt(0, 朱红);
        渐变.setColorAt(1, 深红);
        QPalette p = 启动窗口头标签->palette();
        p.setBrush(QPalette::Window, 渐变);
        p.setColor(QPalette::WindowText, Qt::white);
        启动窗口头标签->setPalette(p);
        启动窗口头标签->setAutoFillBackground(true);
        启动窗口头标签->setFont(标题字体());
        启动窗口头标签->setIndent(22);  // the caption's leading blanks then clear 福彩标签
    }
    启动窗口头标签->installEventFilter(this);

    福彩标签 = new QLabel(中(" 福彩"), this);
    福彩标签->setObjectName(中("福彩标签"));
    福彩标签->setGeometry(4, 8, 60, 28);
    {
        QPalette p = 福彩标签->palette();
        p.setColor(QPalette::WindowText, QColor(255, 214, 90));
        福彩标签->setPalette(p);
        福彩标签->setFont(标题字体());
    }
    福彩标签->installEventFilter(this);

    红线标签 = new QLabel(this);
    红线标签->setObjectName(中("红线标签"));
    红线标签->setGeometry(0, 44, 窗口宽, 3);
    {
        QPalette p = 红线标签->palette();
        p.setColor(QPalette::Window, QColor(230, 0, 0));
        红线标签->setPalette(p);
        红线标签->setAutoFillBackground(true);
    }

    auto 图形按钮 = [this](const char* 名字, bool 关闭, int 左, const char* 提示) {
        auto* 钮 = new QToolButton(this);
        钮->setObjectName(中(名字));
        钮->setGeometry(左, 9, 26, 26);
        钮->setIcon(画图标(关闭));
        钮->setAutoRaise(true);
        钮->setFocusPolicy(Qt::NoFocus);
        钮->setToolTip(中(提示));
        钮->setAccessibleName(中(提示));
        return 钮;
    };
    图形按钮2 = 图形按钮("图形按钮2", false, 607, "最小化");
    图形按钮1 = 图形按钮("图形按钮1", true, 637, "关闭");
    connect(图形按钮1, &QToolButton::clicked, this, [this] { _图形按钮1_被单击(); });
    connect(图形按钮2, &QToolButton::clicked, this, [this] { _图形按钮2_被单击(); });
}

void MainWindow::建立工具栏() {
    工具框标签 = new QLabel(this);
    工具框标签->setObjectName(中("工具框标签"));
    工具框标签->setGeometry(16, 56, 640, 32);
    工具框标签->setFrameStyle(QFrame::Panel | QFrame::Raised);
    {
        QPalette p = 工具框标签->palette();
        p.setColor(QPalette::Window, QColor(253, 250, 243));
        工具框标签->setPalette(p);
        工具框标签->setAutoFillBackground(true);
    }

    标签1 = new CaptionStrip(this);
    标签1->setObjectName(中("标签1"));
    标签1->setText(中("推荐大底 深度推荐投注 进入分析 更新数据 试机号 开奖收看 查看公告 视频教程 软件更新"));
    标签1->setGeometry(标签1位置);
    {
        QPalette p = 标签1->palette();
        p.setColor(QPalette::WindowText, 深红);
        标签1->setPalette(p);
    }
    std::vector<CaptionStrip::Span> 跨度;
    for (const QRect& r : 工具项位置) 跨度.push_back({r.left() - 标签1位置.left(), r.width()});
    标签1->setSpans(std::move(跨度));

    // The click areas have no caption of their own: each carries its word.
    const QStringList 词 = 标签1->text().split(QLatin1Char(' '));
    for (int i = 0; i < 9; ++i) {
        auto* 项 = new ClickLabel(this);
        项->setObjectName(中("透明标签") + QString::number(i + 1));
        项->setGeometry(工具项位置[i]);
        项->setAccessibleName(词.value(i));
        透明标签[static_cast<std::size_t>(i)] = 项;
    }
    auto 接 = [this](int i, auto 处理) {
        connect(透明标签[static_cast<std::size_t>(i - 1)], &ClickLabel::pressed, this, 处理);
    };
    接(1, [this](QPoint 位置) { _透明标签1_鼠标左键被按下(位置); });
    接(2, [this] { 推荐_->_透明标签2_鼠标左键被按下(); });
    接(3, [this] { _透明标签3_鼠标左键被按下(); });
    接(4, [this] { _透明标签4_鼠标左键被按下(); });
    接(5, [this] { 在线_->_透明标签5_鼠标左键被按下(); });
    接(6, [this] { 在线_->_透明标签6_鼠标左键被按下(); });
    接(7, [this] { 在线_->_透明标签7_鼠标左键被按下(); });
    接(8, [this] { 在线_->_透明标签8_鼠标左键被按下(); });
    接(9, [this] { 在线_->_透明标签9_鼠标左键被按下(); });
}

void MainWindow::建立菜单() {
    推荐大底菜单 = new QMenu(this);
    推荐大底菜单->setObjectName(中("推荐大底菜单"));
    auto 项 = [this](const char* 名字, const char* 文字) {
        QAction* a = 推荐大底菜单->addAction(中(文字));
        a->setObjectName(中(名字));
        return a;
    };
    推荐大底 = 项("推荐大底", "推荐大底");
    推荐大底菜单->addSeparator();
    验证 = 项("验证", "验证");
    倍数计算器 = 项("倍数计算器", "倍数计算器");
    推荐大底菜单->addSeparator();
    网站菜单 = 项("网站菜单", "进入澄湾码艺坊网站");
    connect(推荐大底, &QAction::triggered, this, [this] { 推荐_->_推荐大底_被选择(); });
    connect(验证, &QAction::triggered, this, [this] { 推荐_->_验证_被选择(); });
    connect(倍数计算器, &QAction::triggered, this, [this] { _倍数计算器_被选择(); });
    connect(网站菜单, &QAction::triggered, this, [this] { 在线_->_网站菜单_被选择(); });
}

void MainWindow::建立选择面板() {
    画板1 = new QFrame(this);
    画板1->setObjectName(中("画板1"));
    画板1->setGeometry(8, 92, 656, 46);
    画板1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);

    // Odd modes in the upper row, even ones below, six columns.
    模式组_ = new QButtonGroup(this);
    模式组_->setExclusive(true);
    for (int i = 0; i < 12; ++i) {
        auto* 钮 = new QRadioButton(中("模式") + QString::number(i + 1), 画板1);
        钮->setObjectName(钮->text());
        钮->setGeometry(4 + (i / 2) * 58, i % 2 == 0 ? 5 : 24, 58, 18);
        模式组_->addButton(钮, i + 1);
        模式[static_cast<std::size_t>(i)] = 钮;
    }

    标签2 = new QFrame(画板1);
    标签2->setObjectName(中("标签2"));
    标签2->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    标签2->setGeometry(355, 4, 4, 38);

    using 处理 = void (MainWindow::*)();
    static constexpr 处理 字符串处理[8] = {
        &MainWindow::_字符串1选择框_被单击, &MainWindow::_字符串2选择框_被单击,
        &MainWindow::_字符串3选择框_被单击, &MainWindow::_字符串4选择框_被单击,
        &MainWindow::_字符串5选择框_被单击, &MainWindow::_字符串6选择框_被单击,
        &MainWindow::_字符串7选择框_被单击, &MainWindow::_字符串8选择框_被单击,
    };
    for (int i = 0; i < 8; ++i) {
        const QString 序 = QString::number(i + 1);
        auto* 框 = new QCheckBox(中("字符串") + 序, 画板1);
        框->setObjectName(中("字符串") + 序 + 中("选择框"));
        框->setGeometry(QRect(字符串框位置[i], QSize(64, 24)));
        框->setChecked(i == 0);
        connect(框, &QCheckBox::clicked, this, [this, i] { (this->*字符串处理[i])(); });
        字符串选择框[static_cast<std::size_t>(i)] = 框;
    }

    广告标签 = new QLabel(中("理性购彩  量力而行"), this);
    广告标签->setObjectName(中("广告标签"));
    广告标签->setGeometry(16, 139, 640, 15);
    广告标签->setAlignment(Qt::AlignCenter);
    QPalette p = 广告标签->palette();
    p.setColor(QPalette::WindowText, QColor(120, 90, 60));
    广告标签->setPalette(p);
}

void MainWindow::建立选择夹() {
    选择夹1 = new QTabWidget(this);
    选择夹1->setObjectName(中("选择夹1"));
    选择夹1->setGeometry(0, 155, 672, 381);
    选择夹1->tabBar()->hide();  // pages are switched by code only
    选择夹1->setDocumentMode(true);

    const char* 页名[11] = {"分析页",  "显示页",  "倍数计算器页", "page3",      "page4",   "page5",
                            "page6",   "page7",   "page8",        "隐藏容器页", "启动图片页"};
    // The hidden bar lays out all its captions again at every insertion:
    // the captions come after the pages.
    for (int i = 0; i < 11; ++i) {
        auto* 页 = new QWidget;
        页->setObjectName(中(页名[i]));
        选择夹1->addTab(页, QString());
    }
    for (int i = 0; i < 11; ++i) 选择夹1->setTabText(i, 中(页名[i]));

    QWidget* 显示页 = 选择夹1->widget(1);
    显示编辑框 = new QPlainTextEdit(显示页);
    显示编辑框->setObjectName(中("显示编辑框"));
    显示编辑框->setGeometry(4, 4, 664, 304);
    显示编辑框->setReadOnly(true);
    显示编辑框->setAccessibleName(中("显示编辑框"));
    // Its fixed-pitch font is set when the box is first shown (eventFilter),
    // so the start-up does not load a font family that only the output page uses.
    显示编辑框->installEventFilter(this);
    下载历史数据标签 = new QLabel(中("正在下载历史数据请稍候........"), 显示页);
    下载历史数据标签->setObjectName(中("下载历史数据标签"));
    下载历史数据标签->setGeometry(4, 314, 664, 20);
    下载历史数据标签->setAlignment(Qt::AlignCenter);
    下载历史数据标签->hide();

    画板2 = new StartPicture(选择夹1->widget(10));
    画板2->setObjectName(中("画板2"));
    画板2->setGeometry(0, 0, 672, 381);

    画板3 = new QWidget(this);
    画板3->setObjectName(中("画板3"));
    画板3->setGeometry(16, 512, 640, 24);
    进度条1 = new QProgressBar(画板3);
    进度条1->setObjectName(中("进度条1"));
    进度条1->setGeometry(0, 4, 640, 16);
    进度条1->setTextVisible(false);
    进度条1->setRange(0, 100);
    进度条1->setValue(0);
    进度条1->hide();
}

// The pages are built when first needed: a page brought forward, or a feature
// asking for one. The start-up shows only the shell, and the window is on
// screen before the units of pages nobody sees yet are made.
void MainWindow::建立页面() {
    if (高级选择夹1) return;
    auto* 计算器页 = new CalculatorPage(*this);
    页面_.倍数计算器页 = 计算器页;
    计算器页->setObjectName(QStringLiteral("calculatorPage"));
    auto* 布局 = new QVBoxLayout(选择夹1->widget(static_cast<int>(主页::倍数计算器)));
    布局->setContentsMargins(0, 0, 0, 0);
    布局->addWidget(计算器页);

    高级选择夹1 = new QTabWidget(选择夹1->widget(static_cast<int>(主页::分析)));
    高级选择夹1->setObjectName(中("高级选择夹1"));
    高级选择夹1->setGeometry(0, 0, 672, 354);
    高级选择夹1->hide();  // until the analysis or the data-update item shows it
    页面_.模式分析页 = new ModePage(*this);
    页面_.字符串分析页 = new StringPage(*this);
    页面_.自定义字符串页 = new CustomStringPage(*this);
    页面_.结果页 = new ResultPage(*this);
    页面_.数据更新页 = new DataUpdatePage(*this);
    页面_.自定义大底页 = new CustomBasePage(*this);
    页面_.大底制作器页 = new BaseMakerPage(*this);
    const std::pair<QWidget*, const char*> 页[7] = {
        {页面_.模式分析页, "模式分析"},   {页面_.字符串分析页, "字符串分析"},
        {页面_.自定义字符串页, "自定义字符串"}, {页面_.结果页, "结     果"},
        {页面_.数据更新页, "数据更新"},   {页面_.自定义大底页, "自定义大底"},
        {页面_.大底制作器页, "大底制作器"}};
    const char* 页名[7] = {"modeAnalysisPage", "stringAnalysisPage", "customStringPage",
                           "resultPage",       "dataUpdatePage",     "customBasePage",
                           "baseMakerPage"};
    for (int i = 0; i < 7; ++i) {
        页[i].first->setObjectName(QString::fromLatin1(页名[i]));
        高级选择夹1->addTab(页[i].first, 中(页[i].second));
    }
    过滤_ = std::make_unique<FilterFeature>(*this);  // it spans pages 0 to 3
    if (已启动_) 启动页面();
}

const 页面集& MainWindow::页面() const {
    // Building the pages changes nothing a caller can see but when they are made.
    const_cast<MainWindow*>(this)->建立页面();
    return 页面_;
}

QTabWidget* MainWindow::分析夹() {
    建立页面();
    return 高级选择夹1;
}

// ---- event filters: the output box's font, header dragging -----------------

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == 显示编辑框) {
        if (event->type() == QEvent::Show && !显示编辑框字体已设_) {
            显示编辑框字体已设_ = true;
            // Fixed pitch with double-width CJK: texts aligned by bytes stay aligned.
            QFont f(中("Noto Sans Mono CJK SC"));
            f.setPixelSize(13);
            显示编辑框->setFont(f);
        }
        return QWidget::eventFilter(watched, event);
    }
    if (watched != 启动窗口头标签 && watched != 福彩标签) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() != Qt::LeftButton) break;
            // The window manager moves the window where it can; otherwise we do.
            if (windowHandle() && windowHandle()->startSystemMove()) return true;
            拖动中_ = true;
            拖动偏移_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
            return true;
        }
        case QEvent::MouseMove:
            if (拖动中_) {
                move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - 拖动偏移_);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (拖动中_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                拖动中_ = false;
                return true;
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- the Shell -------------------------------------------------------------

int MainWindow::选中模式() const {
    for (std::size_t k = 0; k < 模式.size(); ++k)
        if (模式[k]->isChecked()) return static_cast<int>(k) + 1;
    return 0;
}

int MainWindow::选中字符串() const {
    for (std::size_t k = 0; k < 字符串选择框.size(); ++k)
        if (字符串选择框[k]->isChecked()) return static_cast<int>(k) + 1;
    return 0;
}

void MainWindow::选择主页(主页 页) {
    // The pages these two hold are made when either first comes forward.
    if (页 == 主页::分析 || 页 == 主页::倍数计算器) 建立页面();
    选择夹1->setCurrentIndex(static_cast<int>(页));
}
void MainWindow::选择分析页(分析页 页) { 分析夹()->setCurrentIndex(static_cast<int>(页)); }
分析页 MainWindow::当前分析页() const {
    return 高级选择夹1 ? static_cast<分析页>(高级选择夹1->currentIndex()) : 分析页::模式分析;
}
void MainWindow::显示分析夹(bool 显示) {
    if (显示 || 高级选择夹1) 分析夹()->setVisible(显示);
}
void MainWindow::隐藏启动图片() { 画板2->setVisible(false); }
void MainWindow::显示下载标签(bool 显示) { 下载历史数据标签->setVisible(显示); }
void MainWindow::显示标签2() { 标签2->show(); }

void MainWindow::清空输出(bool 显示) {
    显示编辑框->clear();
    显示编辑框->setVisible(显示);
}

void MainWindow::准备输出() {
    if (高级选择夹1) 高级选择夹1->hide();
    清空输出(false);
    选择夹1->setCurrentIndex(1);
    画板2->hide();
}

void MainWindow::完成输出(std::string_view 文本) {
    显示编辑框->setPlainText(显示文本(文本));
    显示编辑框->show();
}

// QProgressBar repaints itself at once, synchronously, at every step that
// moves its chunk, and each repaint is flushed to the screen: one per record
// made a quick handler miss its frame, while the eye sees one a frame at
// most. Between two frames the bar's updates are off and it takes its
// values unseen.
void MainWindow::重绘进度(bool 立即) {
    constexpr qint64 一帧毫秒 = 16;
    if (!立即 && (进度条1->value() == 已绘进度_ || 进度重绘计时_.elapsed() < 一帧毫秒)) return;
    已绘进度_ = 进度条1->value();
    进度条1->setUpdatesEnabled(true);  // and the bar marked for repainting
    // Qt paints a window on a timer of its own, which a handler busy on the
    // UI thread may not reach before its work: the paint is done now, and it
    // takes every region marked since (the page switched to, the bar).
    进度条1->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    进度重绘计时_.start();
    进度条1->setUpdatesEnabled(false);
}

void MainWindow::开始进度(int 最大值, int 位置) {
    进度条1->setUpdatesEnabled(true);
    进度条1->setRange(0, std::max(最大值, 1));  // 0 .. 0 would be a busy bar
    进度条1->setValue(std::clamp(位置, 0, 进度条1->maximum()));
    进度条1->show();
    重绘进度(true);  // the page and the bar on screen before the work
}

void MainWindow::设置进度(int 位置) {
    进度条1->setValue(std::clamp(位置, 进度条1->minimum(), 进度条1->maximum()));
    重绘进度(false);
}

void MainWindow::推进进度(int 步长) { 设置进度(进度条1->value() + 步长); }

// The handler ends right after: the event loop paints the bar's end.
void MainWindow::结束进度() {
    // Updates back on first: a widget hidden with its updates off leaves its
    // last picture on screen, since its parent is not told to paint there.
    进度条1->setUpdatesEnabled(true);
    进度条1->setValue(0);
    进度条1->hide();
}

void MainWindow::关闭主窗口() {
    // The last window closing ends the message loop and so the program.
    close();
}

}  // namespace lanshu
