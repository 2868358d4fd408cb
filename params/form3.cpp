// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "params/form3.h"

#include "params/colourcycle.h"
#include "runtime/colors.h"
#include "runtime/commandbutton.h"
#include "runtime/fonts.h"
#include "runtime/msgbox.h"
#include "runtime/numbers.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <initializer_list>

namespace {

constexpr VbColor white = RGB(255, 255, 255);
constexpr VbColor red = RGB(255, 0, 0);

// A frame as the window was designed with: a thin border whose top edge runs through the
// middle of the caption, rather than below it, so that the controls placed near the top of
// the frame stay clear of both.
class Frame : public QGroupBox
{
public:
    Frame(const QString &caption, QWidget *parent) : QGroupBox(caption, parent) { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QFontMetrics metrics = fontMetrics();
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(rect().adjusted(0, metrics.height() / 2, -1, -1));
        const QRect caption(4, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
        painter.fillRect(caption, palette().window());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(caption, Qt::AlignCenter, title());
    }
};

QGroupBox *makeFrame(const char *name, const QString &caption, QWidget *parent)
{
    auto *frame = new Frame(caption, parent);
    frame->setObjectName(QLatin1StringView(name));
    return frame;
}

QLabel *makeLabel(const char *name, const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1StringView(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Like the labels the window was designed with, a caption too wide for its box wraps.
    label->setWordWrap(true);
    return label;
}

QLineEdit *makeField(const char *name, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1StringView(name));
    return field;
}

QPushButton *makeButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = new CommandButton(caption, parent);
    button->setObjectName(QLatin1StringView(name));
    return button;
}

// A field's BackColor is the Base role of its palette, in every colour group, so that it holds
// whether or not the window is active while a message box is open.
void setBackColor(QLineEdit &field, VbColor colour)
{
    QPalette palette = field.palette();
    palette.setColor(QPalette::Base, toQColor(colour));
    field.setPalette(palette);
}

QString note()
{
    return u' ' + QStringLiteral("Per Asse Maggiore = Asse Minore si avrà una circonferenza.") + QString(29, u' ')
        + QStringLiteral("PR = Periodo di Rivoluzione") + QString(25, u' ')
        + QStringLiteral("(Provare cambiando solo il PR)");
}

} // namespace

Form3::Form3(QWidget *parent)
    : FormWindow(QStringLiteral("Form3"), QSize(12795, 8490), WindowState::Maximised, parent),
      m_frame1(makeFrame("Frame1", QStringLiteral("Ellisse con centro nel riferimento"), this)),
      m_label3_0(makeLabel("Label3(0)", QStringLiteral("Asse Maggiore"), m_frame1)),
      m_label4_0(makeLabel("Label4(0)", QStringLiteral("Asse Minore"), m_frame1)),
      m_text2(makeField("Text2", m_frame1)),
      m_label2_0(makeLabel("Label2(0)", QStringLiteral("Asse Maggiore > Asse Minore"), m_frame1)),
      m_text1(makeField("Text1", this)),
      m_frame2(makeFrame("Frame2", QStringLiteral("Ellisse con centro sul perimetro  dell'altra"), this)),
      m_text3(makeField("Text3", m_frame2)),
      m_label3_1(makeLabel("Label3(1)", QStringLiteral("Asse Maggiore"), m_frame2)),
      m_label4_1(makeLabel("Label4(1)", QStringLiteral("Asse Minore"), m_frame2)),
      m_text4(makeField("Text4", m_frame2)),
      m_label2_1(makeLabel("Label2(1)", QStringLiteral("Asse Maggiore > Asse Minore"), m_frame2)),
      m_frame3(makeFrame("Frame3", QStringLiteral("Periodo Rivoluzione"), this)),
      m_text6(makeField("Text6", m_frame3)),
      m_label1(makeLabel("Label1", note(), this)),
      m_command4(makeButton("Command4", QStringLiteral("Per prova trascrivi  i dati Terra-Luna"), this)),
      m_command3(makeButton("Command3", QStringLiteral("LEGENDA"), this)),
      m_command2(makeButton("Command2", QStringLiteral("CHIUDI"), this)),
      m_command1(makeButton("Command1", QStringLiteral("CONTINUA"), this))
{
    // Liberation Sans is wider than the MS Sans Serif it stands in for: at the program's 8.25 pt
    // the note's first phrase overflows its label by a fraction of a pixel and breaks in two.
    setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 7.5));

    place(m_frame1, 1080, 1080, 3255, 3255);
    place(m_label3_0, 240, 600, 1095, 375);
    place(m_label4_0, 240, 1800, 1095, 375);
    place(m_text2, 1440, 1800, 1215, 375);
    place(m_label2_0, 360, 2520, 2175, 495);
    // Text1 belongs to the window, not to Frame1, though it sits inside the frame's box, level
    // with its label; it must be drawn in front of the frame.
    place(m_text1, 2520, 1680, 1215, 375);
    m_text1->raise();

    place(m_frame2, 7440, 1080, 3015, 3255);
    place(m_text3, 1440, 480, 1095, 375);
    place(m_label3_1, 240, 600, 1095, 375);
    place(m_label4_1, 240, 1800, 1095, 375);
    place(m_text4, 1320, 1800, 1215, 375);
    place(m_label2_1, 360, 2520, 2175, 495);

    place(m_frame3, 5040, 2160, 1935, 735);
    place(m_text6, 120, 240, 1695, 375);

    place(m_label1, 3480, 4560, 4455, 615);
    place(m_command4, 3840, 5760, 3615, 735);
    place(m_command3, 840, 7320, 1335, 495);
    place(m_command2, 3600, 7320, 1095, 495);
    place(m_command1, 8160, 7320, 1575, 495);

    const QFont courier = Fonts::font(QStringLiteral("Courier New"), 8.25);
    m_label2_0->setFont(courier);
    m_label2_1->setFont(courier);
    m_command4->setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 12));
    m_command1->setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 12, true));

    // The runs of spaces in the note push each of its three phrases onto a line of its own;
    // the window's font is chosen so that the first, the longest, fits the label's width.
    m_label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // The fields are visited in the order in which "CONTINUA" reads them.
    setTabOrder(m_text1, m_text2);
    setTabOrder(m_text2, m_text3);
    setTabOrder(m_text3, m_text4);
    setTabOrder(m_text4, m_text6);
    setTabOrder(m_text6, m_command1);
    setTabOrder(m_command1, m_command4);
    setTabOrder(m_command4, m_command3);
    setTabOrder(m_command3, m_command2);

    connect(m_command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    connect(m_command2, &QPushButton::clicked, this, &Form3::Command2_Click);
    connect(m_command3, &QPushButton::clicked, this, &Form3::Command3_Click);
    connect(m_command4, &QPushButton::clicked, this, &Form3::Command4_Click);
}

void Form3::Form_Load()
{
    Azzera();
}

void Form3::Command1_Click()
{
    // Every field is read, even after one has failed, so that each failure gets its message.
    LeggiText1();
    LeggiText2();
    LeggiText3();
    LeggiText4();
    LeggiText6();
    const std::initializer_list<ParameterValue> values = { m_asseMag1, m_asseMin1, m_asseMag2, m_asseMin2, m_pr };
    if (std::ranges::any_of(values, &ParameterValue::isZero)) {
        MsgBox(QStringLiteral("Manca un Asse"));
        return;
    }
    // The colour moves before the plot window is shown, since showing it starts the plot.
    m_mioColor = ColourCycle::next(m_mioColor);
    emit form4Requested();
}

void Form3::Command2_Click()
{
    emit endRequested();
}

void Form3::Command3_Click()
{
    emit form1Requested();
}

void Form3::Command4_Click()
{
    // Only the texts: they become values at the next "CONTINUA", read by the user's locale.
    // They are written with a decimal comma, which only a comma locale reads; elsewhere the
    // locale's own separator takes its place, so that the sample means the same numbers.
    const QString separator = QLocale().decimalPoint();
    const auto sample = [&separator](QString text) { return text.replace(u',', separator); };
    m_text1->setText(sample(QStringLiteral("149,6E6")));
    m_text2->setText(sample(QStringLiteral("149,57E6")));
    m_text3->setText(sample(QStringLiteral("0,3844E7")));
    m_text4->setText(sample(QStringLiteral("0,3838E7")));
    m_text6->setText(sample(QStringLiteral("13,421911")));
}

void Form3::LeggiText1() { leggi(*m_text1, m_asseMag1); }
void Form3::LeggiText2() { leggi(*m_text2, m_asseMin1); }
void Form3::LeggiText3() { leggi(*m_text3, m_asseMag2); }
void Form3::LeggiText4() { leggi(*m_text4, m_asseMin2); }
void Form3::LeggiText6() { leggi(*m_text6, m_pr); }

void Form3::leggi(QLineEdit &field, ParameterValue &value)
{
    // One read both tells whether the text is a number and converts it, by the same rules.
    if (const std::optional<double> number = Numbers::read(field.text())) {
        value = ParameterValue(*number);
        return;
    }
    setBackColor(field, red);
    MsgBox(QStringLiteral("Non è un Numero"));
    field.setText(QString());
    setBackColor(field, white);
    value = ParameterValue::integerZero();
}

void Form3::Azzera()
{
    const std::initializer_list<QLineEdit *> fields = { m_text1, m_text2, m_text3, m_text4, m_text6 };
    for (QLineEdit *field : fields)
        field->setText(QString());
    for (QLineEdit *field : fields)
        setBackColor(*field, white);
    m_asseMag1 = m_asseMin1 = m_asseMag2 = m_asseMin2 = m_pr = ParameterValue::integerZero();
}
