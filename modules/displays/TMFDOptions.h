#pragma once
// The picker that chooses what one display slot shows: a parameter category, then a parameter of it. A CAN
// parameter travels as its index with bit 7 set.
#include "modules/uMFDInfo.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TMFDOptions : public QDialog
{
    Q_OBJECT
public:
    explicit TMFDOptions(QWidget* parent = nullptr, bool largeButtons = false);

    /// Prepares the picker for slot tag (1..13) of info: its current text, the categories of the slot kind
    /// (the lap slots open the lap list at once). OK is disabled until a parameter is chosen.
    void Prepare(const MFD::TMFDInfo& info, int tag, const QString& currentText);
    /// Opens a category by its row in the category list.
    void ChooseCategory(int row);
    /// Chooses a parameter by its row in the open list.
    void ChooseParameter(int row);

    /// The chosen code, bit 7 set for a CAN parameter.
    [[nodiscard]] int ChosenCode() const { return m_code; }

    QLineEdit* Current_Param = nullptr;
    QListWidget* Category_List = nullptr;
    QListWidget* Params_List = nullptr;
    QPushButton* OK_Btn = nullptr;
    QPushButton* Cancel_Btn = nullptr;

protected:
    void reject() override;

private:
    const MFD::TMFDInfo* m_info = nullptr;
    QList<std::optional<MFD::Category>> m_categories; ///< nullopt: the CAN list
    std::optional<MFD::Category> m_open;
    bool m_canOpen = false;
    int m_code = 0;
};
