<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>AlgebraCarga</name>
    <message>
        <source> Estrellas</source>
        <translation> Stars</translation>
    </message>
    <message>
        <source> Números</source>
        <translation> Numbers</translation>
    </message>
</context>
<context>
    <name>AlgebraSesion</name>
    <message>
        <source> apuestas más</source>
        <translation> more tickets</translation>
    </message>
    <message>
        <source>... y </source>
        <translation>... and </translation>
    </message>
    <message>
        <source>Apuestas del sistema resultante: </source>
        <translation>Tickets of the final system: </translation>
    </message>
    <message>
        <source>Guardar Sistema</source>
        <translation>Save System</translation>
    </message>
</context>
<context>
    <name>Analisis</name>
    <message>
        <source> (de más a menos frecuente)</source>
        <translation> (from most to least frequent)</translation>
    </message>
    <message>
        <source>ANALISIS</source>
        <translation>ANALYSIS</translation>
    </message>
    <message>
        <source>Apuestas : </source>
        <translation>Tickets : </translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Stars</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Parejas de estrellas</source>
        <translation>Pairs of stars</translation>
    </message>
</context>
<context>
    <name>Calculo</name>
    <message>
        <source>el número importado %1 no está entre los marcados</source>
        <translation>imported number %1 is not among the marked numbers</translation>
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
    <name>Escrutar</name>
    <message>
        <source>Apuestas : </source>
        <translation>Tickets : </translation>
    </message>
    <message>
        <source>Boletos : </source>
        <translation>Tickets/5 : </translation>
    </message>
    <message>
        <source>Importe : </source>
        <translation>Prize : </translation>
    </message>
</context>
<context>
    <name>GarantiasAcciones</name>
    <message>
        <source>Apuestas</source>
        <translation>Tickets</translation>
    </message>
    <message>
        <source>Con menos de %1 aciertos</source>
        <translation>With fewer than %1 hits</translation>
    </message>
    <message>
        <source>Guardar en modo ASCII(texto) las apuestas</source>
        <translation>Save tickets ASCII mode</translation>
    </message>
    <message>
        <source>Porcentajes</source>
        <translation>Percentages</translation>
    </message>
    <message>
        <source>Sólo se pueden guardar como apuestas los casos de 5 números ("si 5 Aciertos" o "Todas")</source>
        <translation>Only cases of 5 numbers can be saved as tickets ("if 5 Successes" or "All")</translation>
    </message>
    <message>
        <source>Todas las apuestas</source>
        <translation>All tickets</translation>
    </message>
    <message>
        <source>de </source>
        <translation>of </translation>
    </message>
</context>
<context>
    <name>GarantiasVista</name>
    <message>
        <source> de </source>
        <translation> of </translation>
    </message>
    <message>
        <source> si </source>
        <translation> if </translation>
    </message>
    <message>
        <source>Proceso de cálculo de porcentajes/garantías detenido</source>
        <translation>Process of calculation of guarantees and percentages stopped</translation>
    </message>
</context>
<context>
    <name>Generador</name>
    <message>
        <source> Apuestas</source>
        <translation> Tickets</translation>
    </message>
    <message>
        <source> Números</source>
        <translation> Numbers</translation>
    </message>
</context>
<context>
    <name>GeneradorEnvio</name>
    <message>
        <source>Guardar Fichero</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta del programa</source>
        <translation>cannot create the program's folder</translation>
    </message>
</context>
<context>
    <name>Historial</name>
    <message>
        <source> sorteo)</source>
        <translation> draw)</translation>
    </message>
    <message>
        <source> sorteos)</source>
        <translation> draws)</translation>
    </message>
    <message>
        <source>Apuestas premiadas en todos los sorteos :</source>
        <translation>Winning tickets over all draws :</translation>
    </message>
    <message>
        <source>Mejor premio : </source>
        <translation>Best prize : </translation>
    </message>
    <message>
        <source>Sorteos : </source>
        <translation>Draws : </translation>
    </message>
    <message>
        <source>Sorteos con premio : </source>
        <translation>Draws with a prize : </translation>
    </message>
    <message>
        <source>ninguno</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>HistorialFilas</name>
    <message>
        <source>Combinación</source>
        <translation>Combination</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ficheros CSV (*.CSV)|*.CSV|</source>
        <translation>CSV Files (*.CSV)|*.CSV|</translation>
    </message>
    <message>
        <source>Guardar Fichero CSV</source>
        <translation>Save CSV File</translation>
    </message>
    <message>
        <source>Mejor premio</source>
        <translation>Best prize</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Prizes</translation>
    </message>
    <message>
        <source>sin premio</source>
        <translation>no prize</translation>
    </message>
</context>
<context>
    <name>HistorialSorteos</name>
    <message>
        <source>el fichero no tiene ningún sorteo</source>
        <translation>the file holds no draw</translation>
    </message>
    <message>
        <source>línea </source>
        <translation>line </translation>
    </message>
    <message>
        <source>no se puede leer el fichero </source>
        <translation>cannot read the file </translation>
    </message>
    <message>
        <source>se esperan 8 campos (fecha, 5 números, 2 estrellas) y hay </source>
        <translation>expected 8 fields (date, 5 numbers, 2 stars), found </translation>
    </message>
</context>
<context>
    <name>PanelHistorial</name>
    <message>
        <source>Apuestas premiadas por sorteo</source>
        <translation>Winning tickets per draw</translation>
    </message>
    <message>
        <source>Guarda la tabla de sorteos en un fichero CSV</source>
        <translation>Save the table of draws as a CSV file</translation>
    </message>
    <message>
        <source>Guardar &amp;CSV</source>
        <translation>Save &amp;CSV</translation>
    </message>
</context>
<context>
    <name>Recuentos</name>
    <message>
        <source> Estrellas</source>
        <translation> Stars</translation>
    </message>
    <message>
        <source> Números y </source>
        <translation> Numbers and </translation>
    </message>
</context>
<context>
    <name>SeguimientoProceso</name>
    <message>
        <source>de %1 a %2 apuestas en %3</source>
        <translation>from %1 to %2 bets in %3</translation>
    </message>
</context>
<context>
    <name>SistemasPropios</name>
    <message>
        <source>ERROR: %1 estrellas destino y el sistema origen usa %2</source>
        <translation>ERROR: %1 target stars, but the source system uses %2</translation>
    </message>
    <message>
        <source>ERROR: %1 números destino y el sistema origen usa %2</source>
        <translation>ERROR: %1 target numbers, but the source system uses %2</translation>
    </message>
    <message>
        <source>El sistema origen usa %1 números y hay %2 números destino: %3 no irán en ninguna apuesta. La garantía se mantiene si el sistema es para %2 números. ¿Traducirlo así?</source>
        <translation>The source system uses %1 numbers and there are %2 target numbers: %3 will not be in any ticket. The guarantee holds if the system is made for %2 numbers. Translate it so?</translation>
    </message>
</context>
<context>
    <name>SistemasPropiosBiblioteca</name>
    <message>
        <source>%1 números · garantía %2 · %3 apuestas</source>
        <translation>%1 numbers · guarantee %2 · %3 tickets</translation>
    </message>
</context>
<context>
    <name>SistemasPropiosSesion</name>
    <message>
        <source>Guardar las apuestas finales</source>
        <translation>Save target tickets ASCII mode</translation>
    </message>
</context>
<context>
    <name>VentanaProceso</name>
    <message>
        <source>Apuestas :</source>
        <translation>Tickets :</translation>
    </message>
    <message>
        <source>Detener el proceso</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Precio :</source>
        <translation>Price :</translation>
    </message>
    <message>
        <source>Tipo :</source>
        <translation>Type :</translation>
    </message>
</context>
<context>
    <name>frmAlgebraControles</name>
    <message>
        <source>&amp;Calcular</source>
        <translation>&amp;Generate</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>ALGEBRA DE COMBINACIONES</source>
        <translation>ALGEBRA</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Open ASCII File</translation>
    </message>
    <message>
        <source>Al Azar</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Apue.:</source>
        <translation>Tick.:</translation>
    </message>
    <message>
        <source>Ascendente</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>Calculando ...</source>
        <translation>Processing ...</translation>
    </message>
    <message>
        <source>Copia el sistema resultante al portapapeles</source>
        <translation>Copy the final system to the clipboard</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Descendente</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Dos Fijas</source>
        <translation>Two Exacts</translation>
    </message>
    <message>
        <source>Estrellas combinación resultante :</source>
        <translation>Final System Stars .................. :</translation>
    </message>
    <message>
        <source>Importar Estrellas</source>
        <translation>Import Stars</translation>
    </message>
    <message>
        <source>Inicializa toda la combinación</source>
        <translation>Ini. All</translation>
    </message>
    <message>
        <source>Intersección Sistemas (apu. comunes)</source>
        <translation>Intersection Systems(common tickets)</translation>
    </message>
    <message>
        <source>Nota: No se tratarán las estrellas de las combinaciones, sólo se tratarán los números.</source>
        <translation>Note: In the calculations only generate the numbers, the stars will be ignored</translation>
    </message>
    <message>
        <source>Ordenar sistema 1:</source>
        <translation>Order System 1 ... :</translation>
    </message>
    <message>
        <source>Restar Sistemas (sistema 1-sistema 2)</source>
        <translation>Subtract Systems(system 1-system 2)</translation>
    </message>
    <message>
        <source>Sin Estrellas</source>
        <translation>Without Stars</translation>
    </message>
    <message>
        <source>Sistema </source>
        <translation>System </translation>
    </message>
    <message>
        <source>Sumar Sistemas (directo)</source>
        <translation>Sum Systems(direct)</translation>
    </message>
    <message>
        <source>Sumar Sistemas (quitando repetidas)</source>
        <translation>Sum Systems(without duplicated tickets)</translation>
    </message>
</context>
<context>
    <name>frmAlgebraPiezas</name>
    <message>
        <source>Guardando por favor espere ...</source>
        <translation>Saving please wait ...</translation>
    </message>
</context>
<context>
    <name>frmAnalisis</name>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>ANALISIS</source>
        <translation>ANALYSIS</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Stars</translation>
    </message>
    <message>
        <source>Muestra en el Bloc de Notas el análisis</source>
        <translation>View analysis on Notepad</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Ordenar de más a menos frecuente</source>
        <translation>Sort from most to least frequent</translation>
    </message>
    <message>
        <source>Pareja</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Parejas</source>
        <translation>Pairs</translation>
    </message>
    <message>
        <source>Veces</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>Ver análisis de parejas de estrellas</source>
        <translation>View analysis pairs of stars</translation>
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
<context>
    <name>frmEscrutarAcciones</name>
    <message>
        <source>Abrir Fichero de Sorteos</source>
        <translation>Open Draw File</translation>
    </message>
    <message>
        <source>Ficheros de Sorteos (*.TXT;*.CSV)|*.TXT;*.CSV|Todos los archivos (*.*)|*.*|</source>
        <translation>Draw Files (*.TXT;*.CSV)|*.TXT;*.CSV|All Files (*.*)|*.*|</translation>
    </message>
</context>
<context>
    <name>frmEscrutarBoletos</name>
    <message>
        <source>Avanzar boleto</source>
        <translation>Next 5 ticket</translation>
    </message>
    <message>
        <source>Boleto : </source>
        <translation>Tickets/5 : </translation>
    </message>
    <message>
        <source>Boleto primero</source>
        <translation>First ticket</translation>
    </message>
    <message>
        <source>Boleto último</source>
        <translation>Last ticket</translation>
    </message>
    <message>
        <source>Ir Nº Boleto :</source>
        <translation>Go Ticket :</translation>
    </message>
    <message>
        <source>Retroceder boleto</source>
        <translation>Previous 5 ticket</translation>
    </message>
</context>
<context>
    <name>frmEscrutarHistorial</name>
    <message>
        <source>HISTORIAL</source>
        <translation>HISTORY</translation>
    </message>
</context>
<context>
    <name>frmGeneradorApuestas</name>
    <message>
        <source>&amp;Desde fichero</source>
        <translation>&amp;From file</translation>
    </message>
    <message>
        <source>&amp;Generar</source>
        <translation>&amp;Generate</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Copia las apuestas generadas al portapapeles</source>
        <translation>Copy the generated tickets to the clipboard</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>G&amp;uardar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>GENERAR APUESTAS ALEATORIAS POR NUMEROS</source>
        <translation>GENERATE RANDOM TICKETS BY NUMBERS</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Generate X random numbers</translation>
    </message>
    <message>
        <source>Guarda las apuestas generadas en un fichero ASCII</source>
        <translation>Save the generated tickets to an ASCII file</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Ini all numbers</translation>
    </message>
    <message>
        <source>Lleva las apuestas generadas a la ventana principal como sistema importado</source>
        <translation>Take the generated tickets to the main window as its imported system</translation>
    </message>
    <message>
        <source>Nota: sólo se pueden seleccionar 2 estrellas e irán en generación al directo.</source>
        <translation>Note: only can be selected 2 stars.</translation>
    </message>
    <message>
        <source>Nº Apuestas a Generar :</source>
        <translation>Nº Tickets to Generate :</translation>
    </message>
</context>
<context>
    <name>frmOptimizar</name>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cuenta los segundos de CPU de cada cadena de búsqueda, no los del reloj: el mismo trabajo aunque el equipo esté ocupado</source>
        <translation>Counts each search chain's CPU seconds, not the clock's: the same work even when the computer is busy</translation>
    </message>
    <message>
        <source>Optimizando...</source>
        <translation>Optimizing...</translation>
    </message>
    <message>
        <source>Optimizar</source>
        <translation>Optimize</translation>
    </message>
    <message>
        <source>Probando con :</source>
        <translation>Trying :</translation>
    </message>
    <message>
        <source>Segundos :</source>
        <translation>Seconds :</translation>
    </message>
    <message>
        <source>Segundos de CPU</source>
        <translation>CPU seconds</translation>
    </message>
    <message>
        <source>Sin cubrir :</source>
        <translation>Uncovered :</translation>
    </message>
    <message>
        <source>Tiempo :</source>
        <translation>Time :</translation>
    </message>
    <message>
        <source>Tiempo máximo de búsqueda, en segundos</source>
        <translation>Longest search time, in seconds</translation>
    </message>
</context>
<context>
    <name>frmSistemasPropios</name>
    <message>
        <source>Abrir una BASE de ZORVANDIA en XML</source>
        <translation>Open XML file</translation>
    </message>
</context>
<context>
    <name>frmSistemasPropiosControles</name>
    <message>
        <source>Abre un fichero XML con los números y estrellas</source>
        <translation>Open XML file with numbers and stars</translation>
    </message>
    <message>
        <source>Abrir fichero en ASCII :</source>
        <translation>Open ASCII File ........ :</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Open ASCII File</translation>
    </message>
    <message>
        <source>Apuestas cargadas :</source>
        <translation>Tickets loaded :</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Biblioteca :</source>
        <translation>Library :</translation>
    </message>
    <message>
        <source>Carga el sistema elegido de la biblioteca</source>
        <translation>Load the chosen system of the library</translation>
    </message>
    <message>
        <source>Cargar</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Elegir orden :</source>
        <translation>Select order :</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Generate X random numbers</translation>
    </message>
    <message>
        <source>Guarda las apuestas finales</source>
        <translation>Save target tickets ASCII mode</translation>
    </message>
    <message>
        <source>Imprime las apuestas finales</source>
        <translation>Print target tickets</translation>
    </message>
    <message>
        <source>SISTEMAS PROPIOS</source>
        <translation>SYSTEMS</translation>
    </message>
    <message>
        <source>Sistema Destino</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Sistema Origen</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Visualiza las apuestas finales en el Bloc de Notas</source>
        <translation>View target tickets on Notepad</translation>
    </message>
</context>
<context>
    <name>frmVentanaProceso</name>
    <message>
        <source>Ciclo actual :</source>
        <translation>Current cycle :</translation>
    </message>
    <message>
        <source>Ciclos sin mejora :</source>
        <translation>Cycles without gain :</translation>
    </message>
    <message>
        <source>Obtenida en el ciclo: </source>
        <translation>Cycle: </translation>
    </message>
    <message>
        <source>Reduciendo...</source>
        <translation>Covering...</translation>
    </message>
    <message>
        <source>Tiempo :</source>
        <translation>Time :</translation>
    </message>
</context>
</TS>
