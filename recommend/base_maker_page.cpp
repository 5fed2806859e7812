#include "recommend/base_maker_page.h"

#include "app/shell.h"

namespace lanshu {

BaseMakerPage::BaseMakerPage(Shell& 壳, QWidget* parent) : QWidget(parent), 壳_(壳) {}

}  // namespace lanshu
