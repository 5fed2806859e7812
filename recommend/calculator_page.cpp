#include "recommend/calculator_page.h"

#include "app/shell.h"

namespace lanshu {

CalculatorPage::CalculatorPage(Shell& 壳, QWidget* parent) : QWidget(parent), 壳_(壳) {}

}  // namespace lanshu
