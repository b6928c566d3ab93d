#pragma once
// The question asked on a logger with two receivers before receiver text is sent: which receiver takes it.
// The first is picked at first; the choice is read when the dialog closes, however it was closed.
#include <QDialog>

class QRadioButton;

class TGPSEngineSelect : public QDialog
{
    Q_OBJECT
public:
    explicit TGPSEngineSelect(QWidget* parent = nullptr);

    /// The receiver picked: 1 or 2.
    [[nodiscard]] int Receiver() const;

private:
    QRadioButton* m_second = nullptr;
};

/// Shows the dialog modally over \a parent and returns the receiver picked (1 or 2).
[[nodiscard]] int AskGPSEngine(QWidget* parent);
