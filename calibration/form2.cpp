#include "form2.h"

#include "msgbox.h"

#include <QPushButton>
#include <QScrollBar>

Form2::Form2(QWidget *parent)
    : FormWindow(QStringLiteral("Form2"), QSize(9855, 6840), WindowState::Maximised, parent),
      m_hScroll1(new QScrollBar(Qt::Horizontal, this)),
      m_command1(new QPushButton(QStringLiteral("OK - continua"), this)),
      m_command3(new QPushButton(QStringLiteral("ESCI"), this))
{
    m_hScroll1->setObjectName(QStringLiteral("HScroll1"));
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command3->setObjectName(QStringLiteral("Command3"));
    place(m_hScroll1, 360, 2040, 5895, 255);
    place(m_command1, 3720, 2880, 1575, 615);
    place(m_command3, 960, 4200, 1695, 615);
    m_hScroll1->setRange(1, 30);
    m_hScroll1->setValue(1);
    connect(m_hScroll1, &QScrollBar::valueChanged, this, &Form2::HScroll1_Change);
    connect(m_command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(m_command3, &QPushButton::clicked, this, &Form2::endRequested);
}

void Form2::Form_Activate()
{
    m_incr = 0.51;
}

void Form2::HScroll1_Change()
{
    m_incr = m_hScroll1->value() * 0.02 + 0.51;
}

void Form2::Command1_Click()
{
    if (m_incr.value_or(0.0) > 0.53)
        emit form3Requested();
    else
        MsgBox(QStringLiteral("Impostare la risoluzione SCHERMO"));
}
