// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include "app/exportedpictures.h"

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
    connect(&m_form3, &Form3::form4Requested, this, show(m_form4));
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
}

void Program::start()
{
    m_forms.endWithTheLastWindow();
    m_forms.Show(m_form1);
}
