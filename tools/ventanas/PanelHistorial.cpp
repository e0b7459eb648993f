/*
 * Shows the history rows in a read-only table model and draws them as a bar chart of winning bets
 * per draw, with a button that exports the same rows to CSV. The panel owns the model, and Filas()
 * reads the rows back from it. The table, chart and export therefore all use the one vector moved
 * in at construction.
 */
#include "tools/ventanas/PanelHistorial.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "widgets/GraficoBarras.h"
#include "widgets/TamanosVentanas.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

// The rows as a read-only table model (a file may hold many draws).
class ModeloHistorial : public QAbstractTableModel {
  public:
    // The rows are moved in, and the headers for the language decide how many columns the table
    // has.
    ModeloHistorial(std::vector<FilaHistorial> filas, Idioma idioma, QObject* padre)
        : QAbstractTableModel(padre),
          filas_(std::move(filas)),
          cabeceras_(CabecerasHistorial(idioma)) {}

    const std::vector<FilaHistorial>& Filas() const { return filas_; }

    // The table is flat, so a valid parent (a child level) has no rows; the same rule applies to
    // columns below.
    int rowCount(const QModelIndex& padre) const override {
        return padre.isValid() ? 0 : static_cast<int>(filas_.size());
    }
    int columnCount(const QModelIndex& padre) const override {
        return padre.isValid() ? 0 : static_cast<int>(cabeceras_.size());
    }
    // Column 0 is the date, 1 the combination, 2 the best category as text and every later column
    // the prize count. Columns 2 and up are right-aligned.
    QVariant data(const QModelIndex& i, int papel) const override {
        if (!i.isValid()) return {};
        const FilaHistorial& f = filas_[static_cast<size_t>(i.row())];
        if (papel == Qt::TextAlignmentRole && i.column() >= 2)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (papel != Qt::DisplayRole) return {};
        switch (i.column()) {
            case 0:
                return f.fecha;
            case 1:
                return f.combinacion;
            case 2:
                return TextoMejorCategoria(f.mejor);
            default:
                return QString::number(f.premios);
        }
    }
    QVariant headerData(int seccion, Qt::Orientation o, int papel) const override {
        if (papel != Qt::DisplayRole) return {};
        // An out-of-range section gives an empty QString through QStringList::value.
        if (o == Qt::Horizontal) return cabeceras_.value(seccion);
        // The vertical header numbers the draws from 1: row 0 shows 1.
        return seccion + 1;
    }

  private:
    std::vector<FilaHistorial> filas_;
    QStringList cabeceras_;
};

PanelHistorial::PanelHistorial(std::vector<FilaHistorial> filas, Idioma idioma,
                               Plataforma& plataforma, QWidget* padre)
    : QWidget(padre), idioma_(idioma), plataforma_(plataforma) {
    setObjectName(u"picSorteos"_s);
    auto* tabla = new QTableView(this);
    tabla->setObjectName(u"tblSorteos"_s);
    // The panel is the model's parent, so the model lives as long as the panel.
    modelo_ = new ModeloHistorial(std::move(filas), idioma_, this);
    tabla->setModel(modelo_);
    tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabla->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabla->horizontalHeader()->setStretchLastSection(true);
    tabla->setMinimumSize(TamanoTexto(tabla, 70, 18));

    auto* grafico = new GraficoBarras(u"grfHistorial"_s, QColor(0, 128, 0), this);
    grafico->FijarTitulo(En(idioma_).translate("PanelHistorial", "Apuestas premiadas por sorteo"));
    // The chart is built once from the rows held by the model and is not refreshed afterwards.
    grafico->FijarBarras(BarrasHistorial(Filas(), idioma_));

    auto* guardar = new QPushButton(En(idioma_).translate("PanelHistorial", "Guardar &CSV"), this);
    guardar->setObjectName(u"cmdGuardarCSV"_s);
    guardar->setToolTip(
        En(idioma_).translate("PanelHistorial", "Guarda la tabla de sorteos en un fichero CSV"));
    guardar->setAutoDefault(false);
    // The export reads the model's rows at click time, through Filas().
    connect(guardar, &QPushButton::clicked, this,
            [this] { ExportarCsvHistorial(Filas(), idioma_, plataforma_); });

    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(tabla, 1);
    columna->addWidget(grafico);
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    fila->addWidget(guardar);
    columna->addLayout(fila);
}

const std::vector<FilaHistorial>& PanelHistorial::Filas() const {
    return modelo_->Filas();
}

}  // namespace zorvandia
