// The one seam between logic and the desktop. Logic shows messages, yields to
// the interface, opens documents and asks for file names only through it. The
// application implements it with Qt Widgets, the command line with
// cli::PlataformaCli; tests use PlataformaGrabadora, which records and answers
// scripted replies.
#pragma once

#include <QString>
#include <QStringList>

namespace zorvandia {

// Icons of a message box. Questions have Yes/No buttons with No as default.
enum class Icono { Aviso, Error, Pregunta };
enum class Respuesta { Aceptar, Si, No };
// What the desktop offers to show a PDF document.
enum class VisorPdf { Disponible, SinLanzador, SinVisor };

// What a file dialog is asked for. Filters use the "label|pattern|" form
// (pairs of label and pattern, each followed by '|').
struct PeticionDialogo {
    QString titulo;
    QString filtros;
    int indiceFiltro = 1;   // 1-based, as the dialogs remember it
    QString nombreInicial;  // default file name
    QString carpetaInicial;
    bool debeExistir = false;            // open: the chosen file must exist
    bool preguntarSobrescribir = false;  // save: ask before replacing
};

struct ResultadoDialogo {
    QString ruta;          // empty = cancelled
    int indiceFiltro = 1;  // the filter the user ended on
};

class Plataforma {
  public:
    virtual ~Plataforma() = default;

    // A message box titled "ZORVAN". Returns Si/No for questions, Aceptar otherwise.
    virtual Respuesta MostrarMensaje(const QString& texto, Icono icono) = 0;
    // Lets pending interface events run (repaint, stop buttons).
    virtual void Ceder() = 0;
    // Progress text of the wait panel (the filter pass names each filter).
    virtual void TextoProgreso(const QString& texto) = 0;
    // Opens a document or an address with the desktop's default application.
    virtual bool AbrirDocumento(const QString& rutaOUrl) = 0;
    // Whether the desktop has a launcher and a program for PDF documents
    // (asked before the manual is opened; a platform that cannot tell says yes).
    virtual VisorPdf BuscarVisorPdf() { return VisorPdf::Disponible; }
    // Opens a text file in the user's text editor.
    virtual bool AbrirEnEditor(const QString& ruta) = 0;
    virtual ResultadoDialogo DialogoAbrir(const PeticionDialogo& peticion) = 0;
    virtual ResultadoDialogo DialogoGuardar(const PeticionDialogo& peticion) = 0;
};

}  // namespace zorvandia
