#pragma once
// Texts and button rows inside the skinned dialogs: light text straight on
// the dialog's background, and brass buttons spread over a row.
#include <QLabel>
#include <QString>
#include <vector>

namespace fh {

class BrassButton;

// A label of light text with no background of its own, in the table's font.
QLabel* AddDialogLabel(QWidget& parent, const QString& text, double points, bool bold);

// Moves the buttons to `top`, their centres spread evenly over `width`
// (at 1/2n, 3/2n, ...); hidden buttons keep no place.
void SpreadButtons(const std::vector<BrassButton*>& buttons, int width, int top);

// The text of the core with its CR LF line ends as Qt's.
QString DialogString(const std::string& text);

}  // namespace fh
