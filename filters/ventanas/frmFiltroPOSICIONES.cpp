/*
 * Builds filter 9's five ball columns, each with a title, a clear button and a number grid of
 * kMaxNumeros cells. Ball p, counted from 1, uses rejillas_[p - 1] and Posiciones[p]. A click
 * flips one cell, saves that ball's whole grid and calls ActivarFiltro; clearing saves an empty
 * grid without calling it.
 */
#include "filters/ventanas/frmFiltroPOSICIONES.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Filtros.h"
#include "core/NombreIndexado.h"
#include "core/Traduccion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {
constexpr int kBolas = 5;
}  // namespace

frmFiltroPOSICIONES::frmFiltroPOSICIONES(Estado& estado, const std::bitset<kMaxNumeros>& marcados,
                                         QWidget* parent)
    : DialogoFiltro(estado, Filtro::Posiciones, parent) {
    setObjectName(u"frmFiltroPOSICIONES"_s);
    setWindowTitle(En(Idioma()).translate("frmFiltroPOSICIONES", "POSICIONES"));
    auto* bolas = new QHBoxLayout;
    for (int p = 1; p <= kBolas; ++p) {
        auto* titulo = CrearTitulo(
            this, NombreIndexado(u"lblTitBola"_s, p - 1),
            En(Idioma()).translate("frmFiltroPOSICIONES", "BOLA ") + QString::number(p));
        QToolButton* limpiar = CrearBotonLimpiar(this, p - 1);
        // p is captured by value, so each button clears its own ball; every lambda passes the
        // 1-based ball number.
        connect(limpiar, &QToolButton::clicked, this, [this, p] { Limpiar(p); });

        auto* rejilla = new RejillaNumeros(PrefijoRejilla(p - 1), kMaxNumeros, 10, 5, false,
                                           EstiloNumeros(), this);
        connect(rejilla, &RejillaNumeros::Pulsado, this, [this, p](int i) { Pulsar(p, i); });
        rejillas_[static_cast<size_t>(p - 1)] = rejilla;

        bolas->addLayout(ColumnaRejilla(titulo, limpiar, rejilla));
        if (p < kBolas) bolas->addSpacing(10);
    }
    // Loading runs only after all five grids exist, because Cargar reaches them through
    // Rejilla(p).
    Cargar(marcados);

    auto* columna = new QVBoxLayout;
    columna->addLayout(bolas);
    columna->addWidget(CrearBotonVolver(), 0, Qt::AlignRight);
    Montar(columna);
}

void frmFiltroPOSICIONES::Cargar(const std::bitset<kMaxNumeros>& marcados) {
    for (int p = 1; p <= kBolas; ++p) {
        Rejilla(p)->HabilitarSolo(ComoMarcas(marcados));
        // Posiciones is indexed by p itself, 1..5, while the grids sit at p - 1.
        MostrarAjustado(*Rejilla(p), estado_.Filtros.Posiciones[static_cast<size_t>(p)], marcados);
    }
}

void frmFiltroPOSICIONES::Guardar(int p) {
    GuardarMarcas(*Rejilla(p), estado_.Filtros.Posiciones[static_cast<size_t>(p)]);
}

void frmFiltroPOSICIONES::Pulsar(int p, int i) {
    // The cell is flipped from its shown state, then the whole grid of that ball is written back.
    Rejilla(p)->Marcar(i, !Rejilla(p)->EstaMarcado(i));
    Guardar(p);
    ActivarFiltro();
}

void frmFiltroPOSICIONES::Limpiar(int p) {
    Rejilla(p)->FijarMarcas({});
    Guardar(p);
}

}  // namespace zorvandia
