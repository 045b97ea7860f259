<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Uso: assimetria-radiante [ARQUIVO]
     assimetria-radiante --relatorio ARQUIVO
     assimetria-radiante --csv ARQUIVO...
     assimetria-radiante [--help | --version]
     (cada forma aceita --idioma pt_BR|en antes dos seus arquivos)

Calcula os fatores de forma de um pequeno elemento plano vertical numa sala
retangular, a temperatura radiante plana de cada face e a assimetria entre elas.
Sem argumentos abre as janelas do programa; com um ARQUIVO de estudo
(.assimetria), abre-o nelas.

  -h, --help                mostra esta ajuda e termina
      --version             mostra a versão e termina
      --relatorio ARQUIVO   mostra as 30 linhas do relatório, sem tela
      --csv ARQUIVO...      mostra uma linha CSV por estudo, sem tela
      --idioma IDIOMA       pt_BR ou en: o idioma desta execução (senão, o escolhido
                            em Exibir › Idioma; de início, pt_BR)

Status de saída: 0 sucesso; 1 sem tela, ou um arquivo não pôde ser lido;
2 erro de uso; 3 um arquivo foi lido, mas um passo do estudo falhou.

Mais em: man assimetria-radiante
</source>
        <translation>Usage: assimetria-radiante [FILE]
       assimetria-radiante --relatorio FILE
       assimetria-radiante --csv FILE...
       assimetria-radiante [--help | --version]
       (each form takes --idioma pt_BR|en before its files)

Computes the view factors of a small vertical plane element in a rectangular
room, the plane radiant temperature of each face and the asymmetry between them.
With no argument it opens the program&apos;s windows; with a study FILE
(.assimetria), it opens the study in them.

  -h, --help                show this help and exit
      --version             show the version and exit
      --relatorio FILE      print the report&apos;s 30 lines, with no display
      --csv FILE...         print one CSV row per study, with no display
      --idioma LANGUAGE     pt_BR or en: the language of this run (otherwise the one
                            chosen in View › Language; at first, pt_BR)

Exit status: 0 success; 1 no display, or a file could not be read;
2 usage error; 3 a file was read, but a step of the study failed.

More in: man assimetria-radiante
</translation>
    </message>
    <message>
        <source>--idioma repetido</source>
        <translation>--idioma repeated</translation>
    </message>
    <message>
        <source>falta o IDIOMA de --idioma</source>
        <translation>missing the LANGUAGE of --idioma</translation>
    </message>
    <message>
        <source>idioma desconhecido (pt_BR ou en): </source>
        <translation>unknown language (pt_BR or en): </translation>
    </message>
    <message>
        <source>opções que não se combinam: </source>
        <translation>options that do not go together: </translation>
    </message>
    <message>
        <source>--relatorio repetido</source>
        <translation>--relatorio repeated</translation>
    </message>
    <message>
        <source>argumento a mais: </source>
        <translation>extra argument: </translation>
    </message>
    <message>
        <source>falta o ARQUIVO de --relatorio</source>
        <translation>missing the FILE of --relatorio</translation>
    </message>
    <message>
        <source>--csv repetido</source>
        <translation>--csv repeated</translation>
    </message>
    <message>
        <source>falta o ARQUIVO de --csv</source>
        <translation>missing the FILE of --csv</translation>
    </message>
    <message>
        <source>argumento desconhecido: </source>
        <translation>unknown argument: </translation>
    </message>
    <message>
        <source>--help e --version não levam outros argumentos</source>
        <translation>--help and --version take no other arguments</translation>
    </message>
    <message>
        <source> (veja assimetria-radiante --help)</source>
        <translation> (see assimetria-radiante --help)</translation>
    </message>
    <message>
        <source>Licença: GPL-3.0-or-later</source>
        <translation>License: GPL-3.0-or-later</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>não foi possível abrir a tela: %1</source>
        <translation>could not open the display: %1</translation>
    </message>
    <message>
        <source>não foi possível abrir a tela: defina DISPLAY ou WAYLAND_DISPLAY</source>
        <translation>could not open the display: set DISPLAY or WAYLAND_DISPLAY</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;Limpar lista</source>
        <translation>&amp;Clear List</translation>
    </message>
    <message>
        <source>Barra de menus</source>
        <translation>Menu bar</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Abrir…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>Abrir recen&amp;te</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Salvar &amp;como…</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>&amp;Exportar resultados em CSV…</source>
        <translation>&amp;Export Results as CSV…</translation>
    </message>
    <message>
        <source>Exportar relatório em &amp;PDF…</source>
        <translation>Export Report as P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Visualizar impressão…</source>
        <translation>Print Pre&amp;view…</translation>
    </message>
    <message>
        <source>&amp;Imprimir…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Sai&amp;r</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Exibir</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Português (Brasil)</source>
        <translation>&amp;Português (Brasil)</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>Aj&amp;uda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Sobre</source>
        <translation>&amp;About</translation>
    </message>
</context>
<context>
    <name>PrintFile</name>
    <message>
        <source>Não foi possível imprimir em “%1”: %2.</source>
        <translation>Could not print to “%1”: %2.</translation>
    </message>
    <message>
        <source>não há pasta temporária onde fazer as páginas</source>
        <translation>there is no temporary folder to lay the pages out in</translation>
    </message>
    <message>
        <source>as páginas não puderam ser feitas</source>
        <translation>the pages could not be laid out</translation>
    </message>
    <message>
        <source>as páginas não puderam ser escritas por inteiro na pasta temporária</source>
        <translation>the pages could not be written whole to the temporary folder</translation>
    </message>
</context>
</TS>
