// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include "app/exportedpictures.h"
#include "forms/drawingsurface.h"
#include "runtime/numbers.h"

#include <algorithm>

CurveParameters WindowValues::parameters() const
{
    return { m_form3.AsseMag1().toDouble(), m_form3.AsseMin1().toDouble(), m_form3.AsseMag2().toDouble(),
             m_form3.AsseMin2().toDouble(), m_form3.PR().toDouble() };
}

Program::Program()
{
    const auto show = [this](FormWindow &form) { return [this, &form] { m_forms.Show(form); }; };
    const auto end = [this] { m_forms.End(); };

    connect(&m_form1, &Form1::form2Requested, this, show(m_form2));
    connect(&m_form2, &Form2::form3Requested, this, show(m_form3));
    connect(&m_form2, &Form2::endRequested, this, end);
    // "CONTINUA" is pressed with the parameter window active, so the plot window is never the
    // active one then; "Traccia nel grafico" asks for it from the explore window, where it may
    // still be, and its plot is its activation all the same.
    connect(&m_form3, &Form3::form4Requested, this, [this] { m_forms.Show(m_form4, Forms::Activation::Always); });
    connect(&m_form3, &Form3::form1Requested, this, show(m_form1));
    connect(&m_form3, &Form3::endRequested, this, end);
    connect(&m_form4, &Form4::form3Requested, this, show(m_form3));
    connect(&m_form4, &Form4::endRequested, this, end);
    m_pictureExport.serve(m_form1.pictureMenu(), m_form1, [this] { return ExportedPictures::legend(m_form1.picture()); });
    m_pictureExport.serve(m_form4.pictureMenu(), m_form4, [this] { return ExportedPictures::plot(m_form4.picture()); });
    connect(&m_form4, &Form4::animationRequested, this, [this] {
        if (!m_form4.records().empty())
            m_animation.animate(m_form4.records().back());
    });

    connect(&m_form4, &Form4::exploreRequested, this,
            [this] { explore(m_form4.records().empty() ? sampleParameters : m_form4.records().back().parameters); });
    connect(&m_form3, &Form3::exploreRequested, this, [this] {
        // The fields as they read now, when all five are numbers; otherwise the sample.
        const std::array<QString, 5> texts = m_form3.fieldTexts();
        std::array<double, 5> read {};
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::optional<double> value = Numbers::read(texts[i]);
            if (!value)
                return explore(sampleParameters);
            read[i] = *value;
        }
        explore({ read[0], read[1], read[2], read[3], read[4] });
    });
    connect(&m_explore, &ExploreWindow::plotRequested, this, &Program::traceExplored);
    connect(&m_explore, &ExploreWindow::animationRequested, this,
            [this](const CurveParameters &values, const PlotView &) {
                // The animation shows the motion at the plot's own scale, in its own window, in
                // the shape of the picture shown here, which is the calibrated one.
                m_animation.animate({ values, m_values.Incr(), ExploreShot::colourIndex, m_explore.shown().area, {} });
            });
    m_pictureExport.serve(m_explore.pictureMenu(), m_explore,
                          [this] { return ExportedPictures::explore(m_explore.shown()); });
}

void Program::explore(const CurveParameters &values)
{
    // The picture keeps the shape of the area where the aspect factor was set.
    const QSize calibrated = m_form2.drawingSurface() ? m_form2.drawingSurface()->size() : QSize();
    m_explore.explore(values, m_values.Incr(), calibrated);
}

void Program::traceExplored(const CurveParameters &values)
{
    const auto text = [](double value) { return Numbers::shortestText(value); };
    m_form3.enterAndContinue({ text(values.AsseMag1), text(values.AsseMin1), text(values.AsseMag2),
                               text(values.AsseMin2), text(values.PR) });
}

void Program::start()
{
    m_forms.Show(m_form1);
}
