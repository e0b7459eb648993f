// What the main window's controllers (calculation, files, printing, checker)
// need from the window, and nothing more: what it shows (marks, origin,
// options, counts) and the few displays they change. It is also the
// calculation's view (VistaCalculo: the controls switched off and on, the
// wait panel, the counts as they stand, the reduction window). Form1
// implements it; each controller holds only this and the program objects in
// EntornoForm1, so that a tool area never reaches the window's widgets.
#pragma once

#include <QLocale>
#include <QStringList>
#include <cstdint>

#include "core/Estado.h"
#include "core/Plataforma.h"
#include "engine/Calculo.h"
#include "engine/Recuentos.h"
#include "files/DialogosFichero.h"
#include "files/VistaBase.h"

class QWidget;

namespace zorvandia {

// The program objects the window works with, shared by its controllers.
struct EntornoForm1 {
    Estado& estado;
    Plataforma& plataforma;
    DialogosFichero& dialogos;
    const QLocale& locale;
};

class VistaForm1 : public VistaCalculo {
  public:
    // The window itself, as the parent of the tool windows.
    virtual QWidget* Ventana() = 0;

    // What the window shows.
    virtual MarcasNumeros MarcasDeNumeros() const = 0;
    virtual MarcasEstrellas MarcasDeEstrellas() const = 0;
    virtual bool DesdeFichero() const = 0;
    // The marks, the origin and the reduction options as a calculation reads them.
    virtual EntradaCalculo LeerEntrada() const = 0;
    // The same with the BASE and ASCII file boxes, as the file actions read them.
    virtual VistaBase LeerVista() const = 0;
    virtual Recuentos RecuentosMostrados() const = 0;
    // "n Números y s Estrellas" as shown above the counts.
    virtual QString TipoCombinacion() const = 0;

    // A smaller reduced system replaces the one on view (the optimizer).
    virtual void FijarReducidas(int64_t apuestas) = 0;
    // The caption after the state's BaseGuardada changed.
    virtual void RefrescarTitulo() = 0;

    // The file actions' displays: a view they filled, a BASE file opened, the
    // recent files, and the steps of an import.
    virtual void MostrarVista(const VistaBase& vista) = 0;
    virtual void MostrarBaseAbierta(const VistaBase& vista) = 0;
    virtual void MostrarRecientes(const QStringList& rutas) = 0;
    // The origin becomes "from file" without a question, the marks cleared.
    virtual void PasarAOrigenFichero() = 0;
    virtual void EmpezarImportacion(const VistaBase& vista) = 0;
    virtual void MostrarImportadasHastaAhora(int32_t apuestas) = 0;
    virtual void MostrarRecuentosImportados(const Recuentos& importados) = 0;
};

// What every controller holds: the window, only as VistaForm1, and the
// program objects.
class ControladorForm1 {
  public:
    ControladorForm1(VistaForm1& vista, const EntornoForm1& entorno)
        : vista_(vista), entorno_(entorno) {}

  protected:
    VistaForm1& vista_;
    EntornoForm1 entorno_;
};

}  // namespace zorvandia
