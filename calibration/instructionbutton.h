#pragma once

#include <QPushButton>

/// A push button whose caption breaks into lines at spaces to fit its face, for captions
/// that are sentences rather than commands.
class InstructionButton : public QPushButton
{
    Q_OBJECT

public:
    explicit InstructionButton(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
