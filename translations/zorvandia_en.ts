<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>Ayuda</name>
    <message>
        <source>
Opciones comunes:
</source>
        <translation>
Common options:
</translation>
    </message>
    <message>
        <source>
zorvandia-cli ORDEN --help da las opciones de cada orden.
</source>
        <translation>
zorvandia-cli COMMAND --help gives the options of each command.
</translation>
    </message>
    <message>
        <source>     zorvandia-cli --version | --help

Órdenes:
</source>
        <translation>       zorvandia-cli --version | --help

Commands:
</translation>
    </message>
    <message>
        <source> [opciones]</source>
        <translation> [options]</translation>
    </message>
    <message>
        <source>Códigos de salida: 0 hecho, 2 entrada rechazada, 1 fallo interno.
</source>
        <translation>Exit codes: 0 done, 2 input refused, 1 internal failure.
</translation>
    </message>
    <message>
        <source>Opciones:
</source>
        <translation>Options:
</translation>
    </message>
    <message>
        <source>uso: </source>
        <translation>usage: </translation>
    </message>
    <message>
        <source>uso: zorvandia-cli ORDEN [opciones]
</source>
        <translation>usage: zorvandia-cli COMMAND [options]
</translation>
    </message>
</context>
<context>
    <name>ComandoAlgebra</name>
    <message>
        <source>diga sort, add, add-unique, intersect o subtract</source>
        <translation>say sort, add, add-unique, intersect or subtract</translation>
    </message>
    <message>
        <source>falta --system1 FILE</source>
        <translation>--system1 FILE is required</translation>
    </message>
</context>
<context>
    <name>ComandoAnalyze</name>
    <message>
        <source>falta --bets FILE</source>
        <translation>--bets FILE is required</translation>
    </message>
</context>
<context>
    <name>ComandoCalc</name>
    <message>
        <source>--cpu-seconds va con --optimize</source>
        <translation>--cpu-seconds goes with --optimize</translation>
    </message>
    <message>
        <source>--moves va con --optimize</source>
        <translation>--moves goes with --optimize</translation>
    </message>
    <message>
        <source>--optimize necesita una garantía distinta de 5 (n): --type 1, 2 o 3</source>
        <translation>--optimize needs a guarantee other than 5 (n): --type 1, 2 or 3</translation>
    </message>
    <message>
        <source>--optimize trabaja sobre un cálculo desde cero</source>
        <translation>--optimize works on a calculation from zero</translation>
    </message>
    <message>
        <source>con el origen desde fichero las estrellas van en secuencia: se usa el modo 3, no el %1</source>
        <translation>with the origin from a file the stars go in sequence: star mode 3 is used, not %1</translation>
    </message>
</context>
<context>
    <name>ComandoCheck</name>
    <message>
        <source>dé --winning o --draws</source>
        <translation>give either --winning or --draws</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>--bets FILE is required</translation>
    </message>
    <message>
        <source>sorteos: %1 de %2</source>
        <translation>draws: %1 of %2</translation>
    </message>
</context>
<context>
    <name>ComandoFicheros</name>
    <message>
        <source>las apuestas importadas tienen el %1, que --numbers no marca</source>
        <translation>the imported bets hold %1, which --numbers does not mark</translation>
    </message>
    <message>
        <source>ninguna apuesta importada de </source>
        <translation>no bet imported from </translation>
    </message>
    <message>
        <source>no se puede usar el fichero BASE </source>
        <translation>cannot use the BASE file </translation>
    </message>
</context>
<context>
    <name>ComandoGenerate</name>
    <message>
        <source>generando: %1 %</source>
        <translation>generating: %1 %</translation>
    </message>
</context>
<context>
    <name>ComandoGuarantees</name>
    <message>
        <source>--below va solo con --holes</source>
        <translation>--below applies to --holes only</translation>
    </message>
    <message>
        <source>--level va solo con --numbers</source>
        <translation>--level applies to --numbers only</translation>
    </message>
    <message>
        <source>dé --numbers LIST o --reference FILE</source>
        <translation>give either --numbers LIST or --reference FILE</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>--bets FILE is required</translation>
    </message>
    <message>
        <source>garantías: %1 %</source>
        <translation>guarantees: %1 %</translation>
    </message>
</context>
<context>
    <name>ComandoInforme</name>
    <message>
        <source>--optimize, --moves y --cpu-seconds son de calc: el informe describe el cálculo</source>
        <translation>--optimize, --moves and --cpu-seconds belong to calc: the report describes the calculation</translation>
    </message>
    <message>
        <source>diga summary o eliminated</source>
        <translation>say summary or eliminated</translation>
    </message>
    <message>
        <source>falta --base FILE.xml</source>
        <translation>--base FILE.xml is required</translation>
    </message>
</context>
<context>
    <name>ComandoOwnSystem</name>
    <message>
        <source>--numbers y --stars van juntas</source>
        <translation>--numbers and --stars go together</translation>
    </message>
    <message>
        <source>destino repetido en </source>
        <translation>target given twice in </translation>
    </message>
    <message>
        <source>dé --source o --from-library</source>
        <translation>give either --source or --from-library</translation>
    </message>
    <message>
        <source>dé los destinos como --numbers LIST --stars LIST o como --base FILE.xml</source>
        <translation>give the targets either as --numbers LIST --stars LIST or as --base FILE.xml</translation>
    </message>
    <message>
        <source>falta --source FILE</source>
        <translation>--source FILE is required</translation>
    </message>
    <message>
        <source>no hay sistema </source>
        <translation>no library system </translation>
    </message>
    <message>
        <source>pareja no válida: </source>
        <translation>bad pair: </translation>
    </message>
    <message>
        <source>un destino de --map no es un número o estrella destino</source>
        <translation>a --map target is not a target number or star</translation>
    </message>
</context>
<context>
    <name>ComandoPrint</name>
    <message>
        <source>dé --pdf FILE o --printer NAME</source>
        <translation>give either --pdf FILE or --printer NAME</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>--bets FILE is required</translation>
    </message>
    <message>
        <source>imprimiendo…</source>
        <translation>printing…</translation>
    </message>
    <message>
        <source>no hay ninguna impresora llamada </source>
        <translation>no printer named </translation>
    </message>
</context>
<context>
    <name>Contexto</name>
    <message>
        <source>la salida estándar</source>
        <translation>the standard output</translation>
    </message>
    <message>
        <source>no se puede escribir </source>
        <translation>cannot write </translation>
    </message>
</context>
<context>
    <name>DialogoModal</name>
    <message>
        <source>&amp;Volver</source>
        <translation>&amp;Back</translation>
    </message>
</context>
<context>
    <name>ObservadoresCalc</name>
    <message>
        <source>, mejor %1 apuestas</source>
        <translation>, best %1 bets</translation>
    </message>
    <message>
        <source>optimizando: mejor %1, prueba %2 apuestas, %3 sin cubrir, quedan %4 s</source>
        <translation>optimizing: best %1, trying %2 bets, %3 uncovered, %4 s left</translation>
    </message>
    <message>
        <source>reducción: %1 %, ciclo %2</source>
        <translation>reduction: %1 %, cycle %2</translation>
    </message>
</context>
<context>
    <name>Opciones</name>
    <message>
        <source> está fuera de </source>
        <translation> is outside </translation>
    </message>
    <message>
        <source>: falta el valor</source>
        <translation>: missing value</translation>
    </message>
    <message>
        <source>: valor vacío</source>
        <translation>: empty value</translation>
    </message>
    <message>
        <source>necesita un nombre de fichero, no uno vacío</source>
        <translation>needs a file name, not an empty one</translation>
    </message>
    <message>
        <source>opción desconocida: </source>
        <translation>unknown option: </translation>
    </message>
    <message>
        <source>valor no válido: </source>
        <translation>bad value: </translation>
    </message>
</context>
<context>
    <name>Subcomandos</name>
    <message>
        <source> (¿quería decir %1?)</source>
        <translation> (did you mean %1?)</translation>
    </message>
    <message>
        <source>error de escritura</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>orden desconocida: </source>
        <translation>unknown command: </translation>
    </message>
</context>
<context>
    <name>TablaCalc</name>
    <message>
        <source> está fuera de (0, %1]</source>
        <translation> is outside (0, %1]</translation>
    </message>
    <message>
        <source>ahora se escribe %1 %2</source>
        <translation>now written %1 %2</translation>
    </message>
</context>
<context>
    <name>frmEscrutar</name>
    <message>
        <source>&amp;Al azar</source>
        <translation>&amp;Random</translation>
    </message>
    <message>
        <source>&amp;Escrutar</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>Pr&amp;int</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Open ASCII File</translation>
    </message>
    <message>
        <source>Cómo habrían ido estas apuestas en sorteos pasados</source>
        <translation>How these tickets would have done in past draws</translation>
    </message>
    <message>
        <source>ESCRUTADOR</source>
        <translation>CHECKER</translation>
    </message>
    <message>
        <source>Escruta la combinación</source>
        <translation>Check tickets</translation>
    </message>
    <message>
        <source>Escrutando ...</source>
        <translation>Checking ...</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Stars</translation>
    </message>
    <message>
        <source>Estrellas Ganadoras</source>
        <translation>Lucky Stars</translation>
    </message>
    <message>
        <source>Genera automáticamente una combinación ganadora</source>
        <translation>Generate random winning numbers and lucky stars</translation>
    </message>
    <message>
        <source>Historial</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Imprime la combinación</source>
        <translation>Print tickets</translation>
    </message>
    <message>
        <source>Imprime un informe de apuestas detallado</source>
        <translation>Print summary of tickets</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Ini all numbers</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Números Ganadores</source>
        <translation>Winning Numbers</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Prizes</translation>
    </message>
    <message>
        <source>Resumen de Premios</source>
        <translation>Summary of Prizes</translation>
    </message>
</context>
</TS>
