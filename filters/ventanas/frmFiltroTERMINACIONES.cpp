/*
 * Builds filter 7 from three parts. Ten count rows for the last digits 0..9 are bound through
 * EnlazarFila to TerminadosEn[d], the figures panel sits beside them, and two two-digit boxes for
 * the bounds of the sum of last digits sit below. The count rows are stored through their binding,
 * while the figures and bounds are stored only by AlCerrar. The bound boxes share one key filter,
 * which must exist before them because CrearCajaSuma registers each box with it.
 */
#include "filters/ventanas/frmFiltroTERMINACIONES.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Filtros.h"
#include "core/Mensajes.h"
#include "core/NombreIndexado.h"
#include "core/Traduccion.h"
#include "filters/ValidacionFiltros.h"
#include "widgets/FiltroTeclasQt.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {
constexpr int kLargoSumaTerminaciones = 2;
}  // namespace

frmFiltroTERMINACIONES::frmFiltroTERMINACIONES(Estado& estado, Plataforma& plataforma,
                                               QWidget* parent)
    : DialogoFiltro(estado, Filtro::Terminaciones, parent), plataforma_(plataforma) {
    setObjectName(u"frmFiltroTERMINACIONES"_s);
    const QString titulo = En(Idioma()).translate("frmFiltroTERMINACIONES", "TERMINACIONES");
    setWindowTitle(titulo);
    auto* cabecera = CrearTitulo(this, u"lblTitTerminaciones"_s, titulo);

    auto* rejilla = new QGridLayout;
    for (int d = 0; d <= 9; ++d) {
        // Each row d gets its own indexed names, so row 3 uses lblTitTerminados, txtAciertos and
        // cmdModificar with index 3.
        EnlazarFila(CrearFilaConjunto(this, rejilla, d, NombreIndexado(u"lblTitTerminados"_s, d),
                                      NombreIndexado(u"txtAciertos"_s, d),
                                      NombreIndexado(u"cmdModificar"_s, d)),
                    En(Idioma()).translate("frmFiltroTERMINACIONES", "Terminados en ") +
                        QString::number(d) + u" :"_s,
                    estado_.Filtros.TerminadosEn[static_cast<size_t>(d)]);
    }

    figuras_ = CrearFiguras(estado_.Filtros.FigurasTerminaciones);

    // teclas_ is created before the two CrearCajaSuma calls below, which call Vigilar on it; while
    // it is still null those calls would dereference a null pointer.
    teclas_ = new FiltroTeclasNumericas(
        kModoDigitos, [this] { Pitar(); }, [this] { ActivarFiltro(); }, this);
    auto* lblSuma = new QLabel(
        En(Idioma()).translate("frmFiltroTERMINACIONES", "Suma de Terminaciones :          -"),
        this);
    lblSuma->setObjectName(u"lblTitSumaTerminaciones"_s);
    minimo_ =
        CrearCajaSuma(u"txtSumaTerminacionesMinimo"_s, estado_.Filtros.SumaTerminacionesMinimo,
                      En(Idioma()).translate("frmFiltroTERMINACIONES",
                                             "Mínimo valor permitido 0(10,20,30,40,50)"));
    maximo_ =
        CrearCajaSuma(u"txtSumaTerminacionesMaximo"_s, estado_.Filtros.SumaTerminacionesMaximo,
                      En(Idioma()).translate("frmFiltroTERMINACIONES",
                                             "Máximo valor permitido 45(09,19,29,39,49)"));
    auto* suma = new QHBoxLayout;
    suma->addWidget(lblSuma);
    suma->addWidget(minimo_);
    suma->addWidget(maximo_);
    suma->addStretch();

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(cabecera);
    izquierda->addLayout(rejilla);
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addLayout(izquierda);
    cuerpo->addSpacing(16);
    cuerpo->addWidget(figuras_, 0, Qt::AlignTop);
    auto* columna = new QVBoxLayout;
    columna->addLayout(cuerpo);
    columna->addLayout(suma);
    columna->addWidget(CrearBotonVolver(), 0, Qt::AlignRight);
    Montar(columna);
}

QLineEdit* frmFiltroTERMINACIONES::CrearCajaSuma(const QString& nombre, int valor,
                                                 const QString& ayuda) {
    auto* caja = new QLineEdit(QString::number(valor), this);
    caja->setObjectName(nombre);
    // Three zeros plus 16 pixels fit the two digits allowed by kLargoSumaTerminaciones, with room
    // for one more.
    caja->setFixedWidth(caja->fontMetrics().horizontalAdvance(u"000"_s) + 16);
    caja->setAlignment(Qt::AlignCenter);
    caja->setToolTip(ayuda);
    teclas_->Vigilar(caja, kLargoSumaTerminaciones);
    return caja;
}

bool frmFiltroTERMINACIONES::AlCerrar() {
    // Only the two bound boxes are validated here; the count rows are not checked.
    const ResultadoTerminaciones r = ValidarTerminaciones(minimo_->text(), maximo_->text());
    if (r.mensaje != Msj::Ninguno) {
        plataforma_.MostrarMensaje(Mensaje(r.mensaje, estado_.Idioma), Icono::Error);
        return false;
    }
    // On a failure neither the figures nor the bounds are written, so the panel's edits are not
    // stored until a close passes.
    figuras_->Guardar(estado_.Filtros.FigurasTerminaciones);
    estado_.Filtros.SumaTerminacionesMinimo = r.minimo;
    estado_.Filtros.SumaTerminacionesMaximo = r.maximo;
    return true;
}

}  // namespace zorvandia
