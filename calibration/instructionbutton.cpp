#include "instructionbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

InstructionButton::InstructionButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

void InstructionButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The style draws the face and the focus frame; the caption is laid out here, since the
    // style would keep it on one line and cut it at the edges.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawItemText(contents, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                         isEnabled(), caption, QPalette::ButtonText);
}
