#include "form3.h"

#include "msgbox.h"
#include "numbers.h"

#include <QLineEdit>
#include <QPushButton>

Form3::Form3(QWidget *parent)
    : FormWindow(QStringLiteral("Form3"), QSize(12795, 8490), WindowState::Maximised, parent),
      m_text1(new QLineEdit(this)),
      m_text2(new QLineEdit(this)),
      m_text3(new QLineEdit(this)),
      m_text4(new QLineEdit(this)),
      m_text6(new QLineEdit(this)),
      m_command1(new QPushButton(QStringLiteral("CONTINUA"), this)),
      m_command2(new QPushButton(QStringLiteral("CHIUDI"), this)),
      m_command3(new QPushButton(QStringLiteral("LEGENDA"), this))
{
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text3->setObjectName(QStringLiteral("Text3"));
    m_text4->setObjectName(QStringLiteral("Text4"));
    m_text6->setObjectName(QStringLiteral("Text6"));
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command2->setObjectName(QStringLiteral("Command2"));
    m_command3->setObjectName(QStringLiteral("Command3"));
    place(m_text1, 3600, 1680, 1215, 375);
    place(m_text2, 2520, 2880, 1215, 375);
    place(m_text3, 8880, 1560, 1095, 375);
    place(m_text4, 8760, 2880, 1215, 375);
    place(m_text6, 5160, 2400, 1695, 375);
    place(m_command1, 8160, 7320, 1575, 495);
    place(m_command2, 3600, 7320, 1095, 495);
    place(m_command3, 840, 7320, 1335, 495);
    connect(m_command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    connect(m_command2, &QPushButton::clicked, this, &Form3::endRequested);
    connect(m_command3, &QPushButton::clicked, this, &Form3::form1Requested);
}

void Form3::Form_Load()
{
    Azzera();
}

void Form3::Azzera()
{
    for (QLineEdit *field : { m_text1, m_text2, m_text3, m_text4, m_text6 })
        field->clear();
    m_asseMag1 = m_asseMin1 = m_asseMag2 = m_asseMin2 = m_pr = ParameterValue::integerZero();
}

void Form3::leggi(QLineEdit *field, ParameterValue &value)
{
    if (const auto number = Numbers::read(field->text())) {
        value = ParameterValue(*number);
        return;
    }
    MsgBox(QStringLiteral("Non è un Numero"));
    field->clear();
    value = ParameterValue::integerZero();
}

void Form3::Command1_Click()
{
    leggi(m_text1, m_asseMag1);
    leggi(m_text2, m_asseMin1);
    leggi(m_text3, m_asseMag2);
    leggi(m_text4, m_asseMin2);
    leggi(m_text6, m_pr);
    for (const ParameterValue &v : { m_asseMag1, m_asseMin1, m_asseMag2, m_asseMin2, m_pr }) {
        if (v.isZero()) {
            MsgBox(QStringLiteral("Manca un Asse"));
            return;
        }
    }
    ++m_mioColor;
    if (m_mioColor > 15 || m_mioColor == 1)
        m_mioColor = 12;
    emit form4Requested();
}
