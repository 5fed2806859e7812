#pragma once
// Qt's own texts in Chinese: the standard dialogs (the open-file dialog, the
// message boxes' buttons) and the edit boxes' context menus. Debian ships
// them in qt6-translations-l10n; without the file Qt's English stays.

namespace lanshu {

// Installs Qt's Chinese translation once per process (later calls do
// nothing); false when the translation file is not there.
bool 使用Qt中文译文();

}  // namespace lanshu
