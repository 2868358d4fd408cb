// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "params/form3.h"

#include "params/fields.h"
#include "params/sample.h"
#include "runtime/colors.h"
#include "forms/commandbutton.h"
#include "forms/controls.h"
#include "runtime/fonts.h"
#include "forms/msgbox.h"
#include "forms/recentplotsmenu.h"
#include "runtime/numbers.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <initializer_list>

namespace {

constexpr VbColor white = RGB(255, 255, 255);
constexpr VbColor red = RGB(255, 0, 0);

// Frames and labels first, as frames hold fields; then the controls that take the focus, in
// the order the focus moves through them, which visits the fields in the order they are read.
// Text1 belongs to the window, not to Frame1, though it sits inside the frame's box, level
// with its label: made after the frame, it is drawn in front of it.
constexpr ControlFont courier { "Courier New", 8.25 };
// The fields Text1, Text2, Text3, Text4 and Text6, named once for the window and its tests.
constexpr auto &field = ParameterFields::names;
constexpr ControlDesign design[] = {
    Design::frame("Frame1", QT_TRANSLATE_NOOP("Form3", "Ellisse con centro nel riferimento"),
                  { 1080, 1080, 3255, 3255 }),
    Design::label("Label3(0)", QT_TRANSLATE_NOOP("Form3", "Asse Maggiore"), { 240, 600, 1095, 375 }).in("Frame1"),
    Design::label("Label4(0)", QT_TRANSLATE_NOOP("Form3", "Asse Minore"), { 240, 1800, 1095, 375 }).in("Frame1"),
    Design::label("Label2(0)", QT_TRANSLATE_NOOP("Form3", "Asse Maggiore > Asse Minore"), { 360, 2520, 2175, 495 })
        .in("Frame1")
        .withFont(courier),
    Design::frame("Frame2", QT_TRANSLATE_NOOP("Form3", "Ellisse con centro sul perimetro  dell'altra"),
                  { 7440, 1080, 3015, 3255 }),
    Design::label("Label3(1)", QT_TRANSLATE_NOOP("Form3", "Asse Maggiore"), { 240, 600, 1095, 375 }).in("Frame2"),
    Design::label("Label4(1)", QT_TRANSLATE_NOOP("Form3", "Asse Minore"), { 240, 1800, 1095, 375 }).in("Frame2"),
    Design::label("Label2(1)", QT_TRANSLATE_NOOP("Form3", "Asse Maggiore > Asse Minore"), { 360, 2520, 2175, 495 })
        .in("Frame2")
        .withFont(courier),
    Design::frame("Frame3", QT_TRANSLATE_NOOP("Form3", "Periodo Rivoluzione"), { 5040, 2160, 1935, 735 }),
    Design::label("Label1", "", { 3480, 4560, 4455, 615 }),
    Design::textBox(field[0], "", { 2520, 1680, 1215, 375 }),
    Design::textBox(field[1], "", { 1440, 1800, 1215, 375 }).in("Frame1"),
    Design::textBox(field[2], "", { 1440, 480, 1095, 375 }).in("Frame2"),
    Design::textBox(field[3], "", { 1320, 1800, 1215, 375 }).in("Frame2"),
    Design::textBox(field[4], "", { 120, 240, 1695, 375 }).in("Frame3"),
    Design::button("Command1", QT_TRANSLATE_NOOP("Form3", "CONTINUA"), { 8160, 7320, 1575, 495 })
        .withFont({ "MS Sans Serif", 12, true }),
    Design::button("Command4", QT_TRANSLATE_NOOP("Form3", "Per prova trascrivi  i dati Terra-Luna"),
                   { 3840, 5760, 3615, 735 })
        .withFont({ "MS Sans Serif", 12 }),
    Design::button("Command3", QT_TRANSLATE_NOOP("Form3", "LEGENDA"), { 840, 7320, 1335, 495 }),
    Design::button("Command2", QT_TRANSLATE_NOOP("Form3", "CHIUDI"), { 3600, 7320, 1095, 495 }),
};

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
    return u' ' + QCoreApplication::translate("Form3", "Per Asse Maggiore = Asse Minore si avrà una circonferenza.")
        + QString(29, u' ') + QCoreApplication::translate("Form3", "PR = Periodo di Rivoluzione") + QString(25, u' ')
        + QCoreApplication::translate("Form3", "(Provare cambiando solo il PR)");
}

} // namespace

Form3::Form3(PlotSession &session, QWidget *parent)
    : FormWindow(QStringLiteral("Form3"), QSize(12795, 8490), WindowState::Maximised, parent), m_session(session),
      m_controls(*this, design), m_text1(m_controls.textBox(field[0])), m_text2(m_controls.textBox(field[1])),
      m_text3(m_controls.textBox(field[2])), m_text4(m_controls.textBox(field[3])),
      m_text6(m_controls.textBox(field[4])), m_menu(new QMenu(this)), m_recent(new RecentPlotsMenu(this))
{
    // Liberation Sans is wider than the MS Sans Serif it stands in for: at the program's 8.25 pt
    // the note's first phrase overflows its label by a fraction of a pixel and breaks in two.
    setDesignFont(Fonts::font(QStringLiteral("MS Sans Serif"), 7.5));

    // The runs of spaces in the note push each of its three phrases onto a line of its own;
    // the window's font is chosen so that the first, the longest, fits the label's width.
    QLabel *label1 = m_controls.label("Label1");
    label1->setText(note());
    label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    connect(m_controls.button("Command1"), &QPushButton::clicked, this, &Form3::Command1_Click);
    connect(m_controls.button("Command2"), &QPushButton::clicked, this, &Form3::Command2_Click);
    connect(m_controls.button("Command3"), &QPushButton::clicked, this, &Form3::Command3_Click);
    connect(m_controls.button("Command4"), &QPushButton::clicked, this, &Form3::Command4_Click);

    // Shortcuts of the window and a menu, not controls: the window's layout stays as designed.
    auto *open = new QAction(tr("Apri grafici…"), this);
    open->setObjectName(QStringLiteral("openPlots"));
    open->setShortcut(QKeySequence::Open);
    open->setShortcutContext(Qt::WindowShortcut);
    addAction(open);
    connect(open, &QAction::triggered, this, &Form3::plotsOpenRequested);
    auto *explore = new QAction(tr("Esplora i parametri…"), this);
    explore->setShortcut(QKeySequence(Qt::Key_F6));
    explore->setShortcutContext(Qt::WindowShortcut);
    connect(explore, &QAction::triggered, this, &Form3::exploreRequested);
    addAction(explore);
    m_menu->setObjectName(QStringLiteral("Form3Menu"));
    m_menu->addAction(open);
    m_menu->addMenu(m_recent);
    m_menu->addAction(explore);
    m_menu->addAction(guideAction());
    for (QAction *action : { open, explore })
        action->setShortcutVisibleInContextMenu(true);
    connect(m_recent, &RecentPlotsMenu::fileRequested, this, &Form3::recentPlotsRequested);
    connect(m_recent, &RecentPlotsMenu::previousSessionRequested, this, &Form3::previousSessionRequested);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, m_menu,
            [this](const QPoint &at) { m_menu->popup(mapToGlobal(at)); });
    connect(&m_session, &PlotSession::textsEntered, this, &Form3::showTexts);
}

void Form3::setRecentFiles(const QStringList &files)
{
    m_recent->setFiles(files);
}

void Form3::setPreviousSession(bool offered)
{
    m_recent->setPreviousSession(offered);
}

std::array<QLineEdit *, 5> Form3::fields() const
{
    return { m_text1, m_text2, m_text3, m_text4, m_text6 };
}

ParameterTexts Form3::fieldTexts() const
{
    const auto boxes = fields();
    ParameterTexts texts;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        texts[i] = boxes[i]->text();
    return texts;
}

std::optional<CurveParameters> Form3::fieldValues() const
{
    const ParameterTexts texts = fieldTexts();
    std::array<double, 5> read {};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::optional<double> value = Numbers::read(texts[i]);
        if (!value)
            return std::nullopt;
        read[i] = *value;
    }
    return CurveParameters { read[0], read[1], read[2], read[3], read[4] };
}

void Form3::showTexts(const ParameterTexts &texts)
{
    const auto boxes = fields();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(texts[i]);
}

void Form3::tellMissingAxis()
{
    MsgBox(tr("Manca un Asse"));
}

void Form3::Form_Load()
{
    Azzera();
}

void Form3::Command1_Click()
{
    // Every field is read, even after one has failed, so that each failure gets its message; the
    // session keeps all five, and the texts as the reading left them.
    const ParameterValues values { LeggiText1(), LeggiText2(), LeggiText3(), LeggiText4(), LeggiText6() };
    if (!m_session.read(values, fieldTexts())) {
        tellMissingAxis();
        return;
    }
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
    const QStringList texts = Sample::texts(QLocale().decimalPoint());
    m_text1->setText(texts[0]);
    m_text2->setText(texts[1]);
    m_text3->setText(texts[2]);
    m_text4->setText(texts[3]);
    m_text6->setText(texts[4]);
}

ParameterValue Form3::LeggiText1()
{
    return leggi(*m_text1);
}
ParameterValue Form3::LeggiText2()
{
    return leggi(*m_text2);
}
ParameterValue Form3::LeggiText3()
{
    return leggi(*m_text3);
}
ParameterValue Form3::LeggiText4()
{
    return leggi(*m_text4);
}
ParameterValue Form3::LeggiText6()
{
    return leggi(*m_text6);
}

ParameterValue Form3::leggi(QLineEdit &field)
{
    // One read both tells whether the text is a number and converts it, by the same rules.
    if (const std::optional<double> number = Numbers::read(field.text()))
        return ParameterValue(*number);
    setBackColor(field, red);
    MsgBox(tr("Non è un Numero"));
    field.setText(QString());
    setBackColor(field, white);
    return ParameterValue::integerZero();
}

void Form3::Azzera()
{
    const std::initializer_list<QLineEdit *> fields = { m_text1, m_text2, m_text3, m_text4, m_text6 };
    for (QLineEdit *field : fields)
        field->setText(QString());
    for (QLineEdit *field : fields)
        setBackColor(*field, white);
    m_session.clearValues();
}
