<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>Ayuda</name>
    <message>
        <source>
Opciones comunes:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
zorvandia-cli ORDEN --help da las opciones de cada orden.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     zorvandia-cli --version | --help

Órdenes:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> [opciones]</source>
        <translation> [opções]</translation>
    </message>
    <message>
        <source>Códigos de salida: 0 hecho, 2 entrada rechazada, 1 fallo interno.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opciones:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uso: </source>
        <translation>uso: </translation>
    </message>
    <message>
        <source>uso: zorvandia-cli ORDEN [opciones]
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComandoAlgebra</name>
    <message>
        <source>diga sort, add, add-unique, intersect o subtract</source>
        <translation>indique sort, add, add-unique, intersect ou subtract</translation>
    </message>
    <message>
        <source>falta --system1 FILE</source>
        <translation>falta --system1 FILE</translation>
    </message>
</context>
<context>
    <name>ComandoAnalyze</name>
    <message>
        <source>falta --bets FILE</source>
        <translation>falta --bets FILE</translation>
    </message>
</context>
<context>
    <name>ComandoCalc</name>
    <message>
        <source>--cpu-seconds va con --optimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--moves va con --optimize</source>
        <translation>--moves só se usa com --optimize</translation>
    </message>
    <message>
        <source>--optimize necesita una garantía distinta de 5 (n): --type 1, 2 o 3</source>
        <translation>--optimize precisa de uma garantia diferente de 5 (n): --type 1, 2 ou 3</translation>
    </message>
    <message>
        <source>--optimize trabaja sobre un cálculo desde cero</source>
        <translation>--optimize trabalha sobre um cálculo a partir do zero</translation>
    </message>
    <message>
        <source>con el origen desde fichero las estrellas van en secuencia: se usa el modo 3, no el %1</source>
        <translation>com a origem num ficheiro as estrelas vão em sequência: usa-se o modo 3, não o %1</translation>
    </message>
</context>
<context>
    <name>ComandoCheck</name>
    <message>
        <source>dé --winning o --draws</source>
        <translation>indique --winning ou --draws</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>falta --bets FILE</translation>
    </message>
    <message>
        <source>sorteos: %1 de %2</source>
        <translation>sorteios: %1 de %2</translation>
    </message>
</context>
<context>
    <name>ComandoFicheros</name>
    <message>
        <source>las apuestas importadas tienen el %1, que --numbers no marca</source>
        <translation>as apostas importadas têm o %1, que --numbers não marca</translation>
    </message>
    <message>
        <source>ninguna apuesta importada de </source>
        <translation>nenhuma aposta importada de </translation>
    </message>
    <message>
        <source>no se puede usar el fichero BASE </source>
        <translation>não é possível usar o ficheiro BASE </translation>
    </message>
</context>
<context>
    <name>ComandoGenerate</name>
    <message>
        <source>generando: %1 %</source>
        <translation>a gerar: %1 %</translation>
    </message>
</context>
<context>
    <name>ComandoGuarantees</name>
    <message>
        <source>--below va solo con --holes</source>
        <translation>--below só se usa com --holes</translation>
    </message>
    <message>
        <source>--level va solo con --numbers</source>
        <translation>--level só se usa com --numbers</translation>
    </message>
    <message>
        <source>dé --numbers LIST o --reference FILE</source>
        <translation>indique --numbers LIST ou --reference FILE</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>falta --bets FILE</translation>
    </message>
    <message>
        <source>garantías: %1 %</source>
        <translation>garantias: %1 %</translation>
    </message>
</context>
<context>
    <name>ComandoInforme</name>
    <message>
        <source>--optimize, --moves y --cpu-seconds son de calc: el informe describe el cálculo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diga summary o eliminated</source>
        <translation>indique summary ou eliminated</translation>
    </message>
    <message>
        <source>falta --base FILE.xml</source>
        <translation>falta --base FILE.xml</translation>
    </message>
</context>
<context>
    <name>ComandoOwnSystem</name>
    <message>
        <source>--numbers y --stars van juntas</source>
        <translation>--numbers e --stars vão juntas</translation>
    </message>
    <message>
        <source>destino repetido en </source>
        <translation>destino repetido em </translation>
    </message>
    <message>
        <source>dé --source o --from-library</source>
        <translation>indique --source ou --from-library</translation>
    </message>
    <message>
        <source>dé los destinos como --numbers LIST --stars LIST o como --base FILE.xml</source>
        <translation>indique os destinos como --numbers LIST --stars LIST ou como --base FILE.xml</translation>
    </message>
    <message>
        <source>falta --source FILE</source>
        <translation>falta --source FILE</translation>
    </message>
    <message>
        <source>no hay sistema </source>
        <translation>não há sistema </translation>
    </message>
    <message>
        <source>pareja no válida: </source>
        <translation>par inválido: </translation>
    </message>
    <message>
        <source>un destino de --map no es un número o estrella destino</source>
        <translation>um destino de --map não é um número ou estrela de destino</translation>
    </message>
</context>
<context>
    <name>ComandoPrint</name>
    <message>
        <source>dé --pdf FILE o --printer NAME</source>
        <translation>indique --pdf FILE ou --printer NAME</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>falta --bets FILE</translation>
    </message>
    <message>
        <source>imprimiendo…</source>
        <translation>a imprimir…</translation>
    </message>
    <message>
        <source>no hay ninguna impresora llamada </source>
        <translation>não há nenhuma impressora chamada </translation>
    </message>
</context>
<context>
    <name>Contexto</name>
    <message>
        <source>la salida estándar</source>
        <translation>a saída padrão</translation>
    </message>
    <message>
        <source>no se puede escribir </source>
        <translation>não é possível escrever </translation>
    </message>
</context>
<context>
    <name>DialogoModal</name>
    <message>
        <source>&amp;Volver</source>
        <translation>&amp;Voltar</translation>
    </message>
</context>
<context>
    <name>ObservadoresCalc</name>
    <message>
        <source>, mejor %1 apuestas</source>
        <translation>, melhor %1 apostas</translation>
    </message>
    <message>
        <source>optimizando: mejor %1, prueba %2 apuestas, %3 sin cubrir, quedan %4 s</source>
        <translation>a otimizar: melhor %1, testa %2 apostas, %3 por cobrir, faltam %4 s</translation>
    </message>
    <message>
        <source>reducción: %1 %, ciclo %2</source>
        <translation>redução: %1 %, ciclo %2</translation>
    </message>
</context>
<context>
    <name>Opciones</name>
    <message>
        <source> está fuera de </source>
        <translation> está fora de </translation>
    </message>
    <message>
        <source>: falta el valor</source>
        <translation>: falta o valor</translation>
    </message>
    <message>
        <source>: valor vacío</source>
        <translation>: valor vazio</translation>
    </message>
    <message>
        <source>necesita un nombre de fichero, no uno vacío</source>
        <translation>precisa de um nome de ficheiro, não de um vazio</translation>
    </message>
    <message>
        <source>opción desconocida: </source>
        <translation>opção desconhecida: </translation>
    </message>
    <message>
        <source>valor no válido: </source>
        <translation>valor inválido: </translation>
    </message>
</context>
<context>
    <name>Subcomandos</name>
    <message>
        <source> (¿quería decir %1?)</source>
        <translation> (queria dizer %1?)</translation>
    </message>
    <message>
        <source>error de escritura</source>
        <translation>erro de escrita</translation>
    </message>
    <message>
        <source>orden desconocida: </source>
        <translation>comando desconhecido: </translation>
    </message>
</context>
<context>
    <name>TablaCalc</name>
    <message>
        <source> está fuera de (0, %1]</source>
        <translation> está fora de (0, %1]</translation>
    </message>
    <message>
        <source>ahora se escribe %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmEscrutar</name>
    <message>
        <source>&amp;Al azar</source>
        <translation>&amp;Ao acaso</translation>
    </message>
    <message>
        <source>&amp;Escrutar</source>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Abrir uma combinação em ASCII</translation>
    </message>
    <message>
        <source>Cómo habrían ido estas apuestas en sorteos pasados</source>
        <translation>Como teriam corrido estas apostas em sorteios passados</translation>
    </message>
    <message>
        <source>ESCRUTADOR</source>
        <translation>VERIFICADOR</translation>
    </message>
    <message>
        <source>Escruta la combinación</source>
        <translation>Verifica as apostas com a chave</translation>
    </message>
    <message>
        <source>Escrutando ...</source>
        <translation>A verificar ...</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Estrelas</translation>
    </message>
    <message>
        <source>Estrellas Ganadoras</source>
        <translation>Estrelas Vencedoras</translation>
    </message>
    <message>
        <source>Genera automáticamente una combinación ganadora</source>
        <translation>Gera automaticamente uma chave vencedora</translation>
    </message>
    <message>
        <source>Historial</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Imprime la combinación</source>
        <translation>Imprime a combinação</translation>
    </message>
    <message>
        <source>Imprime un informe de apuestas detallado</source>
        <translation>Imprime um relatório de apostas detalhado</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Limpa todos os números</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Números Ganadores</source>
        <translation>Números Vencedores</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Prémios</translation>
    </message>
    <message>
        <source>Resumen de Premios</source>
        <translation>Resumo de Prémios</translation>
    </message>
</context>
</TS>
