#include "form1.h"

#include <QPushButton>

Form1::Form1(QWidget *parent)
    : FormWindow(QStringLiteral("Form1"), QSize(13215, 9210), WindowState::Normal, parent),
      m_command1(new QPushButton(QStringLiteral("AVANTI"), this))
{
    m_command1->setObjectName(QStringLiteral("Command1"));
    place(m_command1, 4440, 8280, 2895, 855);
    connect(m_command1, &QPushButton::clicked, this, &Form1::Command1_Click);
}

void Form1::Command1_Click()
{
    emit form2Requested();
}
