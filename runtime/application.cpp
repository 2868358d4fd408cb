/*
 * Sets the name, style and default font on the application object, which must already exist.
 */
#include "application.h"

#include "fonts.h"

#include <QApplication>
#include <QStyleFactory>

void setUpApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("orvanta"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setFont(Fonts::windowDefault());
}
