/*
 * Builds filter 6 as a grid of kIntervalosSuma columns, each with a heading, a minimum box and a
 * maximum box, and an OR label between neighbouring columns. All boxes share one digits-only key
 * filter, which is given Pitar and ActivarFiltro as callbacks. The boxes start from SumaMinima and
 * SumaMaxima but write nothing back while the window is open. AlCerrar hands all the texts to
 * ValidarSumas at once and stores both arrays only when it reports no message.
 */
#include "filters/ventanas/frmFiltroSUMAS.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Filtros.h"
#include "core/Mensajes.h"
#include "core/NombreIndexado.h"
#include "core/Traduccion.h"
#include "widgets/FiltroTeclasQt.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {
constexpr int kLargoSuma = 3;
}  // namespace

frmFiltroSUMAS::frmFiltroSUMAS(Estado& estado, Plataforma& plataforma, QWidget* parent)
    : DialogoFiltro(estado, Filtro::Sumas, parent), plataforma_(plataforma) {
    setObjectName(u"frmFiltroSUMAS"_s);
    setWindowTitle(En(Idioma()).translate("frmFiltroSUMAS", "SUMAS"));
    auto* teclas = new FiltroTeclasNumericas(
        kModoDigitos, [this] { Pitar(); }, [this] { ActivarFiltro(); }, this);

    // Columns: 0 the row captions, 2j+1 interval j's boxes, "OR" between them.
    auto* rejilla = new QGridLayout;
    auto* lblMinima = new QLabel(En(Idioma()).translate("frmFiltroSUMAS", "Suma Mínima :"), this);
    lblMinima->setObjectName(u"lblSumaMinima"_s);
    auto* lblMaxima = new QLabel(En(Idioma()).translate("frmFiltroSUMAS", "Suma Máxima :"), this);
    lblMaxima->setObjectName(u"lblSumaMaxima"_s);
    rejilla->addWidget(lblMinima, 1, 0);
    rejilla->addWidget(lblMaxima, 2, 0);
    // The lambda captures teclas and this by reference, which holds because it is called only
    // inside the constructor's loop.
    auto crearCaja = [&](const QString& nombre, int j, int16_t valor) {
        auto* caja = new QLineEdit(QString::number(valor), this);
        caja->setObjectName(NombreIndexado(nombre, j));
        // The width is that of four zeros plus 16 pixels, one digit more than the 3 allowed by
        // kLargoSuma.
        caja->setFixedWidth(caja->fontMetrics().horizontalAdvance(u"0000"_s) + 16);
        caja->setAlignment(Qt::AlignCenter);
        teclas->Vigilar(caja, kLargoSuma);
        return caja;
    };
    for (int j = 0; j < kIntervalosSuma; ++j) {
        // The stored sums are indexed from 1, so interval j reads slot j + 1, and slot 0 gets no
        // box.
        const auto k = static_cast<size_t>(j + 1);
        auto* cabecera = new QLabel(u"Int."_s + QString::number(j + 1), this);
        cabecera->setAlignment(Qt::AlignCenter);
        rejilla->addWidget(cabecera, 0, 2 * j + 1);
        minimos_[static_cast<size_t>(j)] =
            crearCaja(u"txtSumaMinima"_s, j, estado_.Filtros.SumaMinima[k]);
        maximos_[static_cast<size_t>(j)] =
            crearCaja(u"txtSumaMaxima"_s, j, estado_.Filtros.SumaMaxima[k]);
        rejilla->addWidget(minimos_[static_cast<size_t>(j)], 1, 2 * j + 1);
        rejilla->addWidget(maximos_[static_cast<size_t>(j)], 2, 2 * j + 1);
        if (j + 1 < kIntervalosSuma) {
            auto* o = new QLabel(u"OR"_s, this);
            o->setAlignment(Qt::AlignCenter);
            // The OR label sits in column 2j + 2 and spans both box rows; for example, between
            // intervals 0 and 1 it fills column 2, rows 1 and 2.
            rejilla->addWidget(o, 1, 2 * j + 2, 2, 1);
        }
    }

    auto* columna = new QVBoxLayout;
    columna->addLayout(rejilla);
    columna->addWidget(CrearBotonVolver(), 0, Qt::AlignRight);
    Montar(columna);
}

bool frmFiltroSUMAS::AlCerrar() {
    std::array<QString, kIntervalosSuma> minimos, maximos;
    for (size_t j = 0; j < kIntervalosSuma; ++j) {
        minimos[j] = minimos_[j]->text();
        maximos[j] = maximos_[j]->text();
    }
    const ResultadoSumas r = ValidarSumas(minimos, maximos);
    if (r.mensaje != Msj::Ninguno) {
        plataforma_.MostrarMensaje(Mensaje(r.mensaje, estado_.Idioma), Icono::Error);
        return false;
    }
    // Both arrays are replaced whole from the validation result.
    estado_.Filtros.SumaMinima = r.minimos;
    estado_.Filtros.SumaMaxima = r.maximos;
    return true;
}

}  // namespace zorvandia
