/*
 * Implements the test helpers declared in AyudaPruebas.h: fixture paths, small file writes and
 * reads, a forked child for limits that must not reach the test process, and the hand-written
 * setting of the base_completa fixture. A static initializer turns on QStandardPaths test mode
 * when the helpers are loaded. The limit and privilege functions change the calling process for
 * good, so they are meant to run inside the body given to EnProcesoHijo.
 */
#include "tests/apoyo/AyudaPruebas.h"

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include "config-zorvandia-tests.h"

namespace zorvandia::prueba {

namespace {

// Every test of this program writes the program's folder under the test-mode
// location, never in the user's own data folder.
[[maybe_unused]] const bool kModoPrueba = [] {
    // Runs during static initialization, so the test-mode paths are in force before any test
    // function asks for a standard location.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("zorvandia-pruebas"));
    return true;
}();

}  // namespace

QString Datos(const char* nombre) {
    return QStringLiteral(ZORVANDIA_TEST_DATA_DIR "/") + QString::fromUtf8(nombre);
}

QString Escribir(const QTemporaryDir& carpeta, const QString& nombre, const QByteArray& bytes) {
    const QString ruta = carpeta.filePath(nombre);
    QFile fichero(ruta);
    // A file that cannot be opened is skipped without a word; the path is still returned and a
    // later Leer of it finds nothing.
    if (fichero.open(QIODevice::WriteOnly)) fichero.write(bytes);
    return ruta;
}

QByteArray Leer(const QString& ruta) {
    QFile fichero(ruta);
    // An unreadable or missing file reads as an empty array, the same as an empty file.
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
}

int EnProcesoHijo(const std::function<int()>& cuerpo) {
    const pid_t hijo = ::fork();
    // _exit skips the atexit handlers and stdio flushing copied from the parent; only the low 8
    // bits of the body's result reach the parent, so 256 reads as 0.
    if (hijo == 0) ::_exit(cuerpo());
    int estado = 0;
    // -2 when fork or waitpid fails, kept apart from -1 for a child killed by a signal.
    if (hijo < 0 || ::waitpid(hijo, &estado, 0) != hijo) return -2;
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

void LimitarTamanoFicheros(long bytes) {
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limits are equal, so the child cannot raise the limit again.
    const rlimit limite{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    ::setrlimit(RLIMIT_FSIZE, &limite);
}

bool SinPrivilegiosDeFicheros() {
    // A process without effective root has none of these powers to give up.
    if (::geteuid() != 0) return true;
    constexpr int kPoderes[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};
    uint32_t mascara = 0;
    for (int poder : kPoderes) {
        ::prctl(PR_CAPBSET_DROP, poder, 0, 0, 0);  // gone after exec as well
        // All three capability numbers are below 32, so the first 32-bit word of the capability
        // sets holds them all.
        mascara |= 1u << poder;
    }
    __user_cap_header_struct cabecera{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of the interface uses two 32-bit data words.
    __user_cap_data_struct datos[2]{};
    if (::syscall(SYS_capget, &cabecera, datos) != 0) return false;
    datos[0].effective &= ~mascara;
    datos[0].permitted &= ~mascara;
    datos[0].inheritable &= ~mascara;
    if (::syscall(SYS_capset, &cabecera, datos) != 0) return false;
    // Success is judged afterwards: each power must be gone from the bounding set, not merely
    // asked to be dropped.
    for (int poder : kPoderes)
        if (::prctl(PR_CAPBSET_READ, poder, 0, 0, 0) != 0) return false;
    return true;
}

void LimitarMemoriaExtra(long bytes) {
    long kib = 0;
    // VmSize is in kB; if the line is missing, kib stays 0 and the limit is only `bytes`.
    std::ifstream estado("/proc/self/status");
    for (std::string linea; std::getline(estado, linea);)
        if (linea.rfind("VmSize:", 0) == 0) kib = std::stol(linea.substr(7));
    // For example, VmSize 200000 kB and bytes 1048576 give 204800000 + 1048576 = 205848576 bytes.
    const auto total = static_cast<rlim_t>(kib * 1024 + bytes);
    const rlimit limite{total, total};
    ::setrlimit(RLIMIT_AS, &limite);
}

MarcasNumeros NumerosBaseCompleta() {
    MarcasNumeros numeros;
    // Number v is bit v-1, so 50 sets bit 49.
    for (int v : {1, 2, 3, 7, 12, 19, 25, 33, 40, 50}) numeros.set(v - 1);
    return numeros;
}

MarcasEstrellas EstrellasBaseCompleta() {
    return MarcasEstrellas().set(0).set(4).set(10);
}

ConfiguracionFiltros FiltrosBaseCompleta() {
    // Fields not set below keep the defaults of a new ConfiguracionFiltros.
    ConfiguracionFiltros f;
    f.Bajos = {0, 0, 1, 1, 0, 0};
    f.Altos = {0, 0, 1, 1, 0, 0};
    f.Decena0109 = {1, 1, 1, 0, 0, 0};
    f.Decena1019 = {0, 1, 0, 0, 0, 0};
    f.Decena2029 = {1, 1, 0, 0, 0, 0};
    f.Decena4050 = {1, 1, 1, 1, 0, 0};
    f.FigurasDecenas = {0, 0, 0, 1, 1, 1, 1, 0};
    f.Distancia12Minima = 1, f.Distancia12Maxima = 10;
    f.Distancia34Minima = 2, f.Distancia34Maxima = 20;
    f.Distancia15Minima = 10, f.Distancia15Maxima = 45;
    f.DistanciasOrdenadas = 1;
    for (int v : {1, 2, 3, 4, 5}) f.GruposNumeros[1][v] = 1;
    f.GruposAciertos[1] = {1, 1, 1, 0, 0, 0};
    for (int v : {10, 20, 30, 40, 50}) f.GruposNumeros[7][v] = 1;
    f.GruposAciertos[7] = {0, 1, 0, 0, 0, 0};
    f.ParesActivos = {0, 1, 1, 1, 1, 0};
    f.NumerosSeguidos = {0, 1, 1, 0, 0, 0};
    f.FigurasSeguidos = {0, 0, 0, 0, 0, 1, 1, 1};
    f.SumaMinima[1] = 50, f.SumaMaxima[1] = 150;
    f.SumaMinima[2] = 160, f.SumaMaxima[2] = 200;
    f.TerminadosEn[0] = {1, 1, 0, 0, 0, 0};
    f.TerminadosEn[1] = {1, 1, 1, 0, 0, 0};
    f.TerminadosEn[5] = {1, 0, 0, 0, 0, 0};
    f.SumaTerminacionesMinimo = 5, f.SumaTerminacionesMaximo = 40;
    f.FigurasTerminaciones = {0, 0, 0, 0, 1, 1, 1, 1};
    for (int v : {1, 2, 3}) f.SubgruposNumeros[5][v] = 1;
    for (int v : {40, 50}) f.SubgruposNumeros[6][v] = 1;
    f.CondicionesAciertos[5] = {0, 1, 1, 0, 0, 0};
    f.CondicionesAciertos[7] = {1, 0, 0, 0, 0, 0};
    for (int v : {1, 2, 3}) f.Posiciones[1][v] = 1;
    for (int v : {40, 50}) f.Posiciones[5][v] = 1;
    return f;
}

}  // namespace zorvandia::prueba
