#pragma once

#include <QHash>
#include <QIdentityProxyModel>

// The file dialogs' columns Size, Type and Date Modified as a Swedish
// desktop shows them ("21 byte", "vanligt textdokument", "2024-03-01 14:05"),
// whatever language the system is set to: Qt takes them from the system's
// own language and no translation reaches them.
class SvenskaFiluppgifter : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QString typ(const QModelIndex& kaella) const;

    // A file's kind by its path: finding it reads the file.
    mutable QHash<QString, QString> m_typer;
};
