#pragma once

class QApplication;

/// Gives the application the look every window is designed for: the Fusion style, so that
/// controls look the same on every desktop, and the windows' default font.
void setUpApplication(QApplication &app);
