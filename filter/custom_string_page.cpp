#include "filter/custom_string_page.h"

#include "app/shell.h"

namespace lanshu {

CustomStringPage::CustomStringPage(Shell& 壳, QWidget* parent) : QWidget(parent), 壳_(壳) {}

}  // namespace lanshu
