// What the print window does, without the window: bets per slip and the slip
// count, the texts of the count and price, printing slips (all, an interval,
// one, the next one), the summary page and closing with the settings saved.
// The window reads its boxes into ValoresImprimir, calls these, and shows the
// results; the destination comes from the caller (a QPrinter on the chosen
// queue, or a PDF file written through the safe path).
#pragma once

#include <QLocale>
#include <QPagedPaintDevice>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/Idioma.h"
#include "core/Plataforma.h"
#include "print/Boletos.h"
#include "print/ConfiguracionImpresion.h"
#include "print/PdfSeguro.h"
#include "print/TrabajoImpresion.h"

namespace zorvandia {

// The window's boxes and choices as the user left them.
struct ValoresImprimir {
    ModeloImpreso modelo;  // the built-in 820 unless chosen
    bool cabecera = true, marcas = true, estrellas = true;
    bool papelElegido = true;  // a paper type is selected
    QString nombre;            // txtNombreQuinielaBase
    ModoBoletos modo = ModoBoletos::Todos;
    TextosBoletos textos;
    QString margenIzquierdo, margenSuperior;  // the margin boxes
    int16_t orientacion = kOrientacionHorizontal;
};

// Who opened the window and with what: the bets (7 bytes a bet) and how many
// to print; for the main window the description of its selection.
struct EntradaImprimir {
    int origen = kOrigenPrincipal;
    int64_t apuestasImprimir = 0;
    const std::vector<uint8_t>* apuestas = nullptr;
    QString nombreBase;
    QString tipoCombinacion;
};

class LogicaImprimir {
  public:
    LogicaImprimir(ConfiguracionImpresion& config, EntradaImprimir entrada, Idioma idioma,
                   Plataforma& plataforma, QString web);

    // The window's starting values: the settings' margins and orientation,
    // the base name of the main window (empty for the other origins).
    ValoresImprimir ValoresIniciales() const;

    // cboApuestasPorBoleto: B = indice + 1, N recomputed.
    void ElegirApuestasPorBoleto(int indice);
    int ApuestasPorBoleto() const { return apuestasPorBoleto_; }
    int32_t Boletos() const;
    // lblBoletos: N, " (", the bets "#,#,0", " Apuestas" / " Tickets", ")".
    QString TextoBoletos(const QLocale& locale) const;
    // lblPrecio: 2 x bets as "0.00" and " Euros".
    QString TextoPrecio(const QLocale& locale) const;

    // cmdImprimir: checks the range (Msj::BoletoFueraDeRango, Msj::IntervaloBoletosFueraDeRango,
    // Msj::IntervaloBoletosVacio, Msj::ImprimirTodosLosBoletos), validates the margin boxes
    // (rewriting them in `v`), keeps them in the settings, refuses a bet the model has no box for
    // (error icon, nothing printed) and prints. A failure shows Msj::ErrorImprimir with its reason.
    // `rechazo` names the box to focus when the range is refused. True when slips were printed.
    bool Imprimir(ValoresImprimir& v, const DestinoImpresion& destino, RechazoTramo& rechazo);
    // cmdImprimirBoletoSiguiente: the next slip (Msj::NoHaySiguienteBoleto when there is none).
    bool ImprimirSiguiente(ValoresImprimir& v, const DestinoImpresion& destino,
                           RechazoTramo& rechazo);
    // cmdCalibracion: the calibration page of the chosen model at the
    // validated margins (kept in the settings).
    bool ImprimirCalibracion(ValoresImprimir& v, const DestinoImpresion& destino);
    // cmdImprimirResumen: the summary page with today's date.
    bool ImprimirResumen(const ValoresImprimir& v, const DestinoImpresion& destino,
                         const QLocale& locale);

    // The same on the device that `proveedor` gives (a printer queue).
    bool Imprimir(ValoresImprimir& v, const ProveedorDispositivo& proveedor,
                  RechazoTramo& rechazo) {
        return Imprimir(v, DestinoDispositivo(proveedor), rechazo);
    }
    bool ImprimirSiguiente(ValoresImprimir& v, const ProveedorDispositivo& proveedor,
                           RechazoTramo& rechazo) {
        return ImprimirSiguiente(v, DestinoDispositivo(proveedor), rechazo);
    }
    bool ImprimirResumen(const ValoresImprimir& v, const ProveedorDispositivo& proveedor,
                         const QLocale& locale) {
        return ImprimirResumen(v, DestinoDispositivo(proveedor), locale);
    }
    DatosResumen Resumen(const ValoresImprimir& v, const QLocale& locale) const;
    // The job the window's values describe, margins read as a print validates them.
    TrabajoBoletos Trabajo(const ValoresImprimir& v) const;
    // The slips cmdImprimir would print now, found without asking or showing
    // a refusal (none when the boxes would be refused).
    std::vector<BoletoPlanificado> VistaPrevia(const ValoresImprimir& v) const;
    // cmdVolver: validates the margins, keeps margins and orientation in the
    // settings and writes config_imp.txt at `ruta` (a failure is silent).
    void Volver(ValoresImprimir& v, const QString& ruta);

  private:
    void GuardarMargenes(ValoresImprimir& v);
    bool FalloImpresion(const QString& error);

    ConfiguracionImpresion& config_;
    EntradaImprimir entrada_;
    Idioma idioma_;
    Plataforma& plataforma_;
    QString web_;
    int apuestasPorBoleto_ = kMaxApuestasPorBoleto;
};

}  // namespace zorvandia
