#include "filter/result_page.h"

#include "app/shell.h"

namespace lanshu {

ResultPage::ResultPage(Shell& 壳, QWidget* parent) : QWidget(parent), 壳_(壳) {}

}  // namespace lanshu
