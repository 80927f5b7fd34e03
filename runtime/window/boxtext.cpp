#include "runtime/window/boxtext.h"

#include <QLineEdit>

namespace runtime {

BoxText::BoxText(const QLineEdit& box) : m_utf8(box.text().toUtf8()) {}

} // namespace runtime
