<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>AdaptiveTexts</name>
    <message>
        <source>vale para ambiente naturalmente condicionado, com aberturas para o exterior que os ocupantes controlam, sem refrigeração mecânica e sem aquecimento em operação: condição que o usuário afirma</source>
        <translation>applies to an occupant-controlled naturally conditioned space, with openings to the outdoors, no mechanical cooling and no heating in operation: a condition the user asserts</translation>
    </message>
    <message>
        <source>vale para edifício sem refrigeração mecânica, com janelas que os ocupantes abrem: condição que o usuário afirma</source>
        <translation>applies to a building without mechanical cooling, with windows the occupants open: a condition the user asserts</translation>
    </message>
    <message>
        <source>Pela %1 (modelo adaptativo), a temperatura média externa predominante de %2 está fora do intervalo do modelo (10 a 33,5 °C): o modelo não se aplica.</source>
        <translation>By %1 (adaptive model), the prevailing mean outdoor air temperature of %2 is outside the model&apos;s range (10 to 33.5 °C): the model does not apply.</translation>
    </message>
    <message>
        <source>é aceitável para 90 % dos ocupantes</source>
        <translation>is acceptable to 90 % of the occupants</translation>
    </message>
    <message>
        <source>é aceitável para 80 % dos ocupantes, não para 90 %</source>
        <translation>is acceptable to 80 % of the occupants, not to 90 %</translation>
    </message>
    <message>
        <source>não é aceitável nem para 80 % dos ocupantes</source>
        <translation>is not acceptable even to 80 % of the occupants</translation>
    </message>
    <message>
        <source>conforto %1; 80 %: %2; 90 %: %3</source>
        <translation>comfort %1; 80 %: %2; 90 %: %3</translation>
    </message>
    <message>
        <source>; limites superiores elevados em %1 K pela velocidade do ar, tabela 5.4.2.4</source>
        <translation>; upper limits raised by %1 K for the air speed, table 5.4.2.4</translation>
    </message>
    <message>
        <source>Pela %1 (modelo adaptativo), a temperatura operativa de %2 %3 (%4, com temperatura média externa predominante de %5); o modelo %6.</source>
        <translation>By %1 (adaptive model), the operative temperature of %2 %3 (%4, with a prevailing mean outdoor air temperature of %5); the model %6.</translation>
    </message>
    <message>
        <source>Pela %1 (modelo adaptativo), a temperatura externa média móvel de %2 está fora do intervalo do modelo (10 a 30 °C): o modelo não se aplica.</source>
        <translation>By %1 (adaptive model), the running mean outdoor temperature of %2 is outside the model&apos;s range (10 to 30 °C): the model does not apply.</translation>
    </message>
    <message>
        <source>não está em nenhuma categoria</source>
        <translation>is in no category</translation>
    </message>
    <message>
        <source>está na categoria %1</source>
        <translation>is in category %1</translation>
    </message>
    <message>
        <source>Pela %1 (modelo adaptativo), a temperatura operativa de %2 %3 (conforto %4; %5, com temperatura externa média móvel de %6); o modelo %7.</source>
        <translation>By %1 (adaptive model), the operative temperature of %2 %3 (comfort %4; %5, with a running mean outdoor temperature of %6); the model %7.</translation>
    </message>
    <message>
        <source>temperatura média externa predominante (10 a 33,5 °C)</source>
        <translation>prevailing mean outdoor air temperature (10 to 33.5 °C)</translation>
    </message>
    <message>
        <source>taxa metabólica (1,0 a 1,3 met)</source>
        <translation>metabolic rate (1.0 to 1.3 met)</translation>
    </message>
    <message>
        <source>isolamento da roupa (0,5 a 1,0 clo)</source>
        <translation>clothing insulation (0.5 to 1.0 clo)</translation>
    </message>
    <message>
        <source>Fora das condições do modelo adaptativo da %1: %2.</source>
        <translation>Outside the conditions of the adaptive model of %1: %2.</translation>
    </message>
    <message>
        <source>Fora das condições do modelo adaptativo da %1: temperatura externa média móvel (10 a 30 °C).</source>
        <translation>Outside the conditions of the adaptive model of %1: running mean outdoor temperature (10 to 30 °C).</translation>
    </message>
    <message>
        <source>Na %1 os limites inferiores valem para temperatura externa média móvel de 15 a 30 °C; abaixo de 15 °C foram estendidos pela mesma fórmula.</source>
        <translation>In %1 the lower limits hold for a running mean outdoor temperature of 15 to 30 °C; below 15 °C they are extended by the same formula.</translation>
    </message>
    <message>
        <source>Informe a %1 para avaliar o assento pelo modelo adaptativo da %2.</source>
        <translation>Enter the %1 to assess the seat by the adaptive model of %2.</translation>
    </message>
    <message>
        <source>temperatura média externa predominante</source>
        <translation>prevailing mean outdoor air temperature</translation>
    </message>
    <message>
        <source>temperatura externa média móvel</source>
        <translation>running mean outdoor temperature</translation>
    </message>
    <message>
        <source>Adaptativo ASHRAE 55 (%1)</source>
        <translation>Adaptive ASHRAE 55 (%1)</translation>
    </message>
    <message>
        <source>Adaptativo EN 16798-1 (%1)</source>
        <translation>Adaptive EN 16798-1 (%1)</translation>
    </message>
    <message>
        <source>Pela %1 (modelo adaptativo), a temperatura média externa predominante de %2 está fora do intervalo do modelo (50 a 92,3 °F): o modelo não se aplica.</source>
        <translation>By %1 (adaptive model), the prevailing mean outdoor air temperature of %2 is outside the model&apos;s range (50 to 92.3 °F): the model does not apply.</translation>
    </message>
    <message>
        <source>; limites superiores elevados em %1 °F pela velocidade do ar, tabela 5.4.2.4</source>
        <translation>; upper limits raised by %1 °F for the air speed, table 5.4.2.4</translation>
    </message>
    <message>
        <source>Pela %1 (modelo adaptativo), a temperatura externa média móvel de %2 está fora do intervalo do modelo (50 a 86 °F): o modelo não se aplica.</source>
        <translation>By %1 (adaptive model), the running mean outdoor temperature of %2 is outside the model&apos;s range (50 to 86 °F): the model does not apply.</translation>
    </message>
    <message>
        <source>temperatura média externa predominante (50 a 92,3 °F)</source>
        <translation>prevailing mean outdoor air temperature (50 to 92.3 °F)</translation>
    </message>
    <message>
        <source>Fora das condições do modelo adaptativo da %1: temperatura externa média móvel (50 a 86 °F).</source>
        <translation>Outside the conditions of the adaptive model of %1: running mean outdoor temperature (50 to 86 °F).</translation>
    </message>
    <message>
        <source>Na %1 os limites inferiores valem para temperatura externa média móvel de 59 a 86 °F; abaixo de 59 °F foram estendidos pela mesma fórmula.</source>
        <translation>In %1 the lower limits hold for a running mean outdoor temperature of 59 to 86 °F; below 59 °F they are extended by the same formula.</translation>
    </message>
</context>
<context>
    <name>ComfortChart</name>
    <message>
        <source>nenhuma</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Temperatura média externa predominante (°C)</source>
        <translation>Prevailing mean outdoor air temperature (°C)</translation>
    </message>
    <message>
        <source>Temperatura externa média móvel (°C)</source>
        <translation>Running mean outdoor temperature (°C)</translation>
    </message>
    <message>
        <source>Carta psicrométrica</source>
        <translation>Psychrometric chart</translation>
    </message>
    <message>
        <source>Temperatura operativa × velocidade do ar</source>
        <translation>Operative temperature × air speed</translation>
    </message>
    <message>
        <source>Modelo adaptativo</source>
        <translation>Adaptive model</translation>
    </message>
    <message>
        <source>Carta psicrométrica (ISO 7730:2005)</source>
        <translation>Psychrometric chart (ISO 7730:2005)</translation>
    </message>
    <message>
        <source>Carta psicrométrica (ASHRAE 55-2020)</source>
        <translation>Psychrometric chart (ASHRAE 55-2020)</translation>
    </message>
    <message>
        <source>Temperatura operativa × velocidade do ar (ASHRAE 55-2020)</source>
        <translation>Operative temperature × air speed (ASHRAE 55-2020)</translation>
    </message>
    <message>
        <source>Modelo adaptativo (ASHRAE 55-2020, 5.4)</source>
        <translation>Adaptive model (ASHRAE 55-2020, 5.4)</translation>
    </message>
    <message>
        <source>Modelo adaptativo (EN 16798-1:2019, anexo B.2.2)</source>
        <translation>Adaptive model (EN 16798-1:2019, annex B.2.2)</translation>
    </message>
    <message>
        <source>Na umidade do assento não há zona de conforto para este ocupante; o ponto do assento está fora dela.</source>
        <translation>At the seat&apos;s humidity there is no comfort zone for this occupant; the seat&apos;s point is outside it.</translation>
    </message>
    <message>
        <source>Na velocidade do ar do assento não há zona de conforto para este ocupante; o ponto do assento está fora dela.</source>
        <translation>At the seat&apos;s air speed there is no comfort zone for this occupant; the seat&apos;s point is outside it.</translation>
    </message>
    <message>
        <source>zona de conforto da categoria %1</source>
        <translation>comfort zone of category %1</translation>
    </message>
    <message>
        <source>zona de conforto</source>
        <translation>comfort zone</translation>
    </message>
    <message>
        <source>O ponto do assento está dentro da %1, a %2 do limite %3.</source>
        <translation>The seat&apos;s point is inside the %1, %2 from the %3 limit.</translation>
    </message>
    <message>
        <source>quente</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>frio</source>
        <translation>cool</translation>
    </message>
    <message>
        <source>O ponto do assento está fora da %1, %2 %3.</source>
        <translation>The seat&apos;s point is outside the %1, %2 %3.</translation>
    </message>
    <message>
        <source>acima do limite quente</source>
        <translation>above the warm limit</translation>
    </message>
    <message>
        <source>abaixo do limite frio</source>
        <translation>below the cool limit</translation>
    </message>
    <message>
        <source>A temperatura média externa predominante (%1) está fora do intervalo do modelo adaptativo da ASHRAE 55-2020 (10 a 33,5 °C): o modelo não se aplica.</source>
        <translation>The prevailing mean outdoor air temperature (%1) is outside the range of ASHRAE 55-2020&apos;s adaptive model (10 to 33.5 °C): the model does not apply.</translation>
    </message>
    <message>
        <source>superior</source>
        <translation>upper</translation>
    </message>
    <message>
        <source>inferior</source>
        <translation>lower</translation>
    </message>
    <message>
        <source>A temperatura operativa do assento (%1) está dentro da faixa de 90 % de aceitabilidade, a %2 do limite %3.</source>
        <translation>The seat&apos;s operative temperature (%1) is inside the 90 % acceptability band, %2 from the %3 limit.</translation>
    </message>
    <message>
        <source>A temperatura operativa do assento (%1) está dentro da faixa de 80 % de aceitabilidade (fora da de 90 %), a %2 do limite %3.</source>
        <translation>The seat&apos;s operative temperature (%1) is inside the 80 % acceptability band (outside the 90 % one), %2 from the %3 limit.</translation>
    </message>
    <message>
        <source>A temperatura operativa do assento (%1) está fora da faixa de 80 % de aceitabilidade, %2 %3 do limite %4.</source>
        <translation>The seat&apos;s operative temperature (%1) is outside the 80 % acceptability band, %2 %3 the %4 limit.</translation>
    </message>
    <message>
        <source>acima</source>
        <translation>above</translation>
    </message>
    <message>
        <source>abaixo</source>
        <translation>below</translation>
    </message>
    <message>
        <source>A temperatura externa média móvel (%1) está fora do intervalo do modelo adaptativo da EN 16798-1:2019 (10 a 30 °C): o modelo não se aplica.</source>
        <translation>The running mean outdoor temperature (%1) is outside the range of EN 16798-1:2019&apos;s adaptive model (10 to 30 °C): the model does not apply.</translation>
    </message>
    <message>
        <source>A temperatura operativa do assento (%1) está na categoria %2, a %3 do limite %4.</source>
        <translation>The seat&apos;s operative temperature (%1) is in category %2, %3 from the %4 limit.</translation>
    </message>
    <message>
        <source>A temperatura operativa do assento (%1) está fora da categoria III, %2 %3 do limite %4.</source>
        <translation>The seat&apos;s operative temperature (%1) is outside category III, %2 %3 the %4 limit.</translation>
    </message>
    <message>
        <source>Assento</source>
        <translation>Seat</translation>
    </message>
    <message>
        <source>Temperatura do ar: %1</source>
        <translation>Air temperature: %1</translation>
    </message>
    <message>
        <source>Temperatura radiante média: %1</source>
        <translation>Mean radiant temperature: %1</translation>
    </message>
    <message>
        <source>Temperatura operativa: %1</source>
        <translation>Operative temperature: %1</translation>
    </message>
    <message>
        <source>Umidade relativa: %1 %</source>
        <translation>Relative humidity: %1 %</translation>
    </message>
    <message>
        <source>Razão de umidade: %1 g/kg</source>
        <translation>Humidity ratio: %1 g/kg</translation>
    </message>
    <message>
        <source>Velocidade do ar: %1 m/s</source>
        <translation>Air speed: %1 m/s</translation>
    </message>
    <message>
        <source>Temperatura de conforto: %1</source>
        <translation>Comfort temperature: %1</translation>
    </message>
    <message>
        <source>PMV: %1</source>
        <translation>PMV: %1</translation>
    </message>
    <message>
        <source>Zona %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>Zona de conforto</source>
        <translation>Comfort zone</translation>
    </message>
    <message>
        <source>Temperatura do ar (bulbo seco) (°C)</source>
        <translation>Air temperature (dry bulb) (°C)</translation>
    </message>
    <message>
        <source>Razão de umidade (g/kg)</source>
        <translation>Humidity ratio (g/kg)</translation>
    </message>
    <message>
        <source>Saturação (100 %)</source>
        <translation>Saturation (100 %)</translation>
    </message>
    <message>
        <source>Umidade relativa de %1 %</source>
        <translation>Relative humidity of %1 %</translation>
    </message>
    <message>
        <source>Temperatura operativa (°C)</source>
        <translation>Operative temperature (°C)</translation>
    </message>
    <message>
        <source>Velocidade do ar (m/s)</source>
        <translation>Air speed (m/s)</translation>
    </message>
    <message>
        <source>80 % aceitável</source>
        <translation>80 % acceptable</translation>
    </message>
    <message>
        <source>90 % aceitável</source>
        <translation>90 % acceptable</translation>
    </message>
    <message>
        <source>Com a velocidade do ar</source>
        <translation>With the air speed</translation>
    </message>
    <message>
        <source>Categoria III</source>
        <translation>Category III</translation>
    </message>
    <message>
        <source>Categoria II</source>
        <translation>Category II</translation>
    </message>
    <message>
        <source>Categoria I</source>
        <translation>Category I</translation>
    </message>
    <message>
        <source>Conforto</source>
        <translation>Comfort</translation>
    </message>
    <message>
        <source>A temperatura média externa predominante (%1) está fora do intervalo do modelo adaptativo da ASHRAE 55-2020 (50 a 92,3 °F): o modelo não se aplica.</source>
        <translation>The prevailing mean outdoor air temperature (%1) is outside the range of ASHRAE 55-2020&apos;s adaptive model (50 to 92.3 °F): the model does not apply.</translation>
    </message>
    <message>
        <source>A temperatura externa média móvel (%1) está fora do intervalo do modelo adaptativo da EN 16798-1:2019 (50 a 86 °F): o modelo não se aplica.</source>
        <translation>The running mean outdoor temperature (%1) is outside the range of EN 16798-1:2019&apos;s adaptive model (50 to 86 °F): the model does not apply.</translation>
    </message>
</context>
<context>
    <name>ComfortVerdict</name>
    <message>
        <source>parede quente</source>
        <translation>warm wall</translation>
    </message>
    <message>
        <source>parede fria</source>
        <translation>cool wall</translation>
    </message>
    <message>
        <source>teto quente</source>
        <translation>warm ceiling</translation>
    </message>
    <message>
        <source>teto frio</source>
        <translation>cool ceiling</translation>
    </message>
    <message>
        <source>fora da faixa de validade (Δt &lt; %1)</source>
        <translation>outside the range of validity (Δt &lt; %1)</translation>
    </message>
    <message>
        <source>atende ao limite de %1</source>
        <translation>meets the limit of %1</translation>
    </message>
    <message>
        <source>não atende ao limite de %1</source>
        <translation>does not meet the limit of %1</translation>
    </message>
    <message>
        <source>Porcentagem de insatisfeitos com assimetria de %1, pela ISO 7730 e ASHRAE 55:</source>
        <translation>Percentage dissatisfied with an asymmetry of %1, by ISO 7730 and ASHRAE 55:</translation>
    </message>
</context>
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
    <name>Controls</name>
    <message>
        <source>Laboratório de Conforto Ambiental - Equipe de desenvolvimento - Versão 1.0 - 07/04/2004</source>
        <translation>Environmental Comfort Laboratory - Development team - Version 1.0 - 07/04/2004</translation>
    </message>
    <message>
        <source>Temperaturas superficiais</source>
        <translation>Surface temperatures</translation>
    </message>
    <message>
        <source>Entre com as temperaturas, em °C.</source>
        <translation>Enter the temperatures, in °C.</translation>
    </message>
    <message>
        <source>Posterior:</source>
        <translation>Back:</translation>
    </message>
    <message>
        <source>Temperatura da parede posterior, em °C</source>
        <translation>Back wall temperature, in °C</translation>
    </message>
    <message>
        <source>Teto:</source>
        <translation>Ceiling:</translation>
    </message>
    <message>
        <source>Temperatura do teto, em °C</source>
        <translation>Ceiling temperature, in °C</translation>
    </message>
    <message>
        <source>Direita:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>Temperatura da parede direita, em °C</source>
        <translation>Right wall temperature, in °C</translation>
    </message>
    <message>
        <source>Esquerda:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>Temperatura da parede esquerda, em °C</source>
        <translation>Left wall temperature, in °C</translation>
    </message>
    <message>
        <source>Frontal:</source>
        <translation>Front:</translation>
    </message>
    <message>
        <source>Temperatura da parede frontal, em °C</source>
        <translation>Front wall temperature, in °C</translation>
    </message>
    <message>
        <source>Piso:</source>
        <translation>Floor:</translation>
    </message>
    <message>
        <source>Temperatura do piso, em °C</source>
        <translation>Floor temperature, in °C</translation>
    </message>
    <message>
        <source>Fator de Forma - Parede Frontal</source>
        <translation>View Factor - Front Wall</translation>
    </message>
    <message>
        <source>Abre o cálculo dos fatores de forma da face frontal</source>
        <translation>Opens the calculation of the front face&apos;s view factors</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Calcula as temperaturas radiantes planas e a sua diferença</source>
        <translation>Calculates the plane radiant temperatures and their difference</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Mostra o relatório do estudo</source>
        <translation>Shows the study&apos;s report</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Fecha o aplicativo</source>
        <translation>Closes the program</translation>
    </message>
    <message>
        <source>Conforto Radiante</source>
        <translation>Radiant Comfort</translation>
    </message>
    <message>
        <source>Mostra as seis direções, a temperatura radiante média e o mapa do piso</source>
        <translation>Shows the six directions, the mean radiant temperature and the floor map</translation>
    </message>
    <message>
        <source>Temperatura Radiante Plana - Frontal:</source>
        <translation>Plane Radiant Temperature - Front:</translation>
    </message>
    <message>
        <source>N/D</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>Temperatura radiante plana da face frontal, em °C</source>
        <translation>Plane radiant temperature of the front face, in °C</translation>
    </message>
    <message>
        <source>Temperatura Radiante Plana - Posterior:</source>
        <translation>Plane Radiant Temperature - Back:</translation>
    </message>
    <message>
        <source>Temperatura radiante plana da face posterior, em °C</source>
        <translation>Plane radiant temperature of the back face, in °C</translation>
    </message>
    <message>
        <source>Diferença entre as Temperaturas:</source>
        <translation>Temperature Difference:</translation>
    </message>
    <message>
        <source>Assimetria da temperatura radiante: diferença entre as temperaturas radiantes planas, em °C</source>
        <translation>Radiant temperature asymmetry: difference between the plane radiant temperatures, in °C</translation>
    </message>
    <message>
        <source>Relatório do estudo</source>
        <translation>Study report</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fecha o relatório</source>
        <translation>Closes the report</translation>
    </message>
    <message>
        <source>d1: distância até o teto</source>
        <translation>d1: distance to the ceiling</translation>
    </message>
    <message>
        <source>d2: distância até a parede lateral à esquerda</source>
        <translation>d2: distance to the side wall on the left</translation>
    </message>
    <message>
        <source>d3: distância até a parede lateral à direita</source>
        <translation>d3: distance to the side wall on the right</translation>
    </message>
    <message>
        <source>d4: distância até o piso</source>
        <translation>d4: distance to the floor</translation>
    </message>
    <message>
        <source>d5: distância até a parede à frente</source>
        <translation>d5: distance to the wall ahead</translation>
    </message>
    <message>
        <source>Fator de forma parcial da parede à frente, quadrante superior esquerdo</source>
        <translation>Partial view factor of the wall ahead, upper left quadrant</translation>
    </message>
    <message>
        <source>Fator de forma parcial da parede à frente, quadrante superior direito</source>
        <translation>Partial view factor of the wall ahead, upper right quadrant</translation>
    </message>
    <message>
        <source>Fator de forma parcial da parede à frente, quadrante inferior esquerdo</source>
        <translation>Partial view factor of the wall ahead, lower left quadrant</translation>
    </message>
    <message>
        <source>Fator de forma parcial da parede à frente, quadrante inferior direito</source>
        <translation>Partial view factor of the wall ahead, lower right quadrant</translation>
    </message>
    <message>
        <source>Fator de forma parcial do teto, parte esquerda</source>
        <translation>Partial view factor of the ceiling, left part</translation>
    </message>
    <message>
        <source>Fator de forma parcial do teto, parte direita</source>
        <translation>Partial view factor of the ceiling, right part</translation>
    </message>
    <message>
        <source>Fator de forma parcial do piso, parte esquerda</source>
        <translation>Partial view factor of the floor, left part</translation>
    </message>
    <message>
        <source>Fator de forma parcial do piso, parte direita</source>
        <translation>Partial view factor of the floor, right part</translation>
    </message>
    <message>
        <source>Fator de forma parcial da parede lateral à esquerda, parte superior</source>
        <translation>Partial view factor of the side wall on the left, upper part</translation>
    </message>
    <message>
        <source>Fator de forma parcial da parede lateral à esquerda, parte inferior</source>
        <translation>Partial view factor of the side wall on the left, lower part</translation>
    </message>
    <message>
        <source>Fator de forma parcial da parede lateral à direita, parte superior</source>
        <translation>Partial view factor of the side wall on the right, upper part</translation>
    </message>
    <message>
        <source>Fator de forma parcial da parede lateral à direita, parte inferior</source>
        <translation>Partial view factor of the side wall on the right, lower part</translation>
    </message>
    <message>
        <source>Frontal</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Parede Posterior</source>
        <translation>Back Wall</translation>
    </message>
    <message>
        <source>Abre os fatores de forma da face posterior</source>
        <translation>Opens the back face&apos;s view factors</translation>
    </message>
    <message>
        <source>Posterior</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Parede Frontal</source>
        <translation>Front Wall</translation>
    </message>
    <message>
        <source>Volta aos fatores de forma da face frontal</source>
        <translation>Returns to the front face&apos;s view factors</translation>
    </message>
    <message>
        <source>Teto</source>
        <translation>Ceiling</translation>
    </message>
    <message>
        <source>Lateral Esquerda</source>
        <translation>Left Side</translation>
    </message>
    <message>
        <source>Lateral Direita</source>
        <translation>Right Side</translation>
    </message>
    <message>
        <source>Piso</source>
        <translation>Floor</translation>
    </message>
    <message>
        <source>Soma dos fatores de forma</source>
        <translation>Sum of the view factors</translation>
    </message>
    <message>
        <source>PD</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>Pé-direito do ambiente</source>
        <translation>Ceiling height of the room</translation>
    </message>
    <message>
        <source>Clique aqui para calcular os fatores de forma</source>
        <translation>Click here to calculate the view factors</translation>
    </message>
    <message>
        <source>Calcula os fatores de forma desta face</source>
        <translation>Calculates this face&apos;s view factors</translation>
    </message>
    <message>
        <source>Fecha esta janela</source>
        <translation>Closes this window</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Descartar</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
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
    <name>ElementDrawing</name>
    <message>
        <source>Frontal</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Posterior</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Esquerda</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Direita</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Teto</source>
        <translation>Ceiling</translation>
    </message>
    <message>
        <source>Piso</source>
        <translation>Floor</translation>
    </message>
</context>
<context>
    <name>LenientNote</name>
    <message>
        <source>menos infinito, um número grande demais</source>
        <translation>minus infinity, a number too large</translation>
    </message>
    <message>
        <source>infinito, um número grande demais</source>
        <translation>infinity, a number too large</translation>
    </message>
    <message>
        <source>Lido como </source>
        <translation>Read as </translation>
    </message>
    <message>
        <source>: neste campo o separador decimal é o ponto (%1)</source>
        <translation>: in this box the decimal separator is the point (%1)</translation>
    </message>
    <message>
        <source>: o texto a partir de “%1” não faz parte do número</source>
        <translation>: the text from “%1” on is not part of the number</translation>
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
    <message>
        <source>&amp;Unidades</source>
        <translation>&amp;Units</translation>
    </message>
    <message>
        <source>&amp;SI (°C, m/s)</source>
        <translation>&amp;SI (°C, m/s)</translation>
    </message>
    <message>
        <source>&amp;IP (°F, ft/min)</source>
        <translation>&amp;IP (°F, ft/min)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Assimetria da Temperatura Radiante</source>
        <translation>Radiant Temperature Asymmetry</translation>
    </message>
    <message>
        <source>Verifique se os valores digitados são números válidos. Código do Erro: </source>
        <translation>Check that the values typed are valid numbers. Error code: </translation>
    </message>
    <message>
        <source>Erro!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Ocorreu &apos;overflow&apos;. Verifique os dados inseridos e tente novamente. Código do Erro: </source>
        <translation>An overflow occurred. Check the data entered and try again. Error code: </translation>
    </message>
    <message>
        <source>Ocorreu divisão por zero. Verifique os dados inseridos e tente novamente. Erro n°: </source>
        <translation>A division by zero occurred. Check the data entered and try again. Error no.: </translation>
    </message>
    <message>
        <source>Verifique os dados inseridos e tente novamente. Erro n°: </source>
        <translation>Check the data entered and try again. Error no.: </translation>
    </message>
</context>
<context>
    <name>Occupant</name>
    <message>
        <source>Temperatura do ar (°C)</source>
        <translation>Air temperature (°C)</translation>
    </message>
    <message>
        <source>Umidade relativa (%)</source>
        <translation>Relative humidity (%)</translation>
    </message>
    <message>
        <source>Velocidade do ar (m/s)</source>
        <translation>Air speed (m/s)</translation>
    </message>
    <message>
        <source>Taxa metabólica (met)</source>
        <translation>Metabolic rate (met)</translation>
    </message>
    <message>
        <source>Isolamento da roupa (clo)</source>
        <translation>Clothing insulation (clo)</translation>
    </message>
    <message>
        <source>Intensidade de turbulência (%)</source>
        <translation>Turbulence intensity (%)</translation>
    </message>
    <message>
        <source>Diferença vertical da temperatura do ar (K)</source>
        <translation>Vertical air temperature difference (K)</translation>
    </message>
    <message>
        <source>Velocidade do ar nos tornozelos (m/s)</source>
        <translation>Air speed at the ankles (m/s)</translation>
    </message>
    <message>
        <source>Temperatura média externa predominante (°C)</source>
        <translation>Prevailing mean outdoor air temperature (°C)</translation>
    </message>
    <message>
        <source>abaixo do zero absoluto</source>
        <translation>below absolute zero</translation>
    </message>
    <message>
        <source>deve estar entre 0 e 100 %</source>
        <translation>must be between 0 and 100 %</translation>
    </message>
    <message>
        <source>a velocidade não pode ser negativa</source>
        <translation>the speed cannot be negative</translation>
    </message>
    <message>
        <source>deve ser maior que 0</source>
        <translation>must be greater than 0</translation>
    </message>
    <message>
        <source>o isolamento não pode ser negativo</source>
        <translation>the insulation cannot be negative</translation>
    </message>
    <message>
        <source>Temperatura externa média móvel (°C)</source>
        <translation>Running mean outdoor temperature (°C)</translation>
    </message>
    <message>
        <source>vazia; digite um número, por exemplo %1</source>
        <translation>empty; type a number, for example %1</translation>
    </message>
    <message>
        <source>número grande demais</source>
        <translation>a number too large</translation>
    </message>
    <message>
        <source>não é um número na notação deste computador (por exemplo %1)</source>
        <translation>not a number in this computer&apos;s notation (for example %1)</translation>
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
<context>
    <name>Report</name>
    <message>
        <source>Fator de Forma - Parede Frontal</source>
        <translation>View Factor - Front Wall</translation>
    </message>
    <message>
        <source>Parede Frontal: </source>
        <translation>Front Wall: </translation>
    </message>
    <message>
        <source>Parede Esquerda: </source>
        <translation>Left Wall: </translation>
    </message>
    <message>
        <source>Parede Direita: </source>
        <translation>Right Wall: </translation>
    </message>
    <message>
        <source>Teto: </source>
        <translation>Ceiling: </translation>
    </message>
    <message>
        <source>Piso: </source>
        <translation>Floor: </translation>
    </message>
    <message>
        <source>Fator de Forma - Parede Posterior</source>
        <translation>View Factor - Back Wall</translation>
    </message>
    <message>
        <source>Parede Posterior: </source>
        <translation>Back Wall: </translation>
    </message>
    <message>
        <source>Temperaturas Superficiais</source>
        <translation>Surface Temperatures</translation>
    </message>
    <message>
        <source>Resultado Final:</source>
        <translation>Final Result:</translation>
    </message>
    <message>
        <source>Temperatura Radiante Plana - Frontal: </source>
        <translation>Plane Radiant Temperature - Front: </translation>
    </message>
    <message>
        <source>Temperatura Radiante Plana - Posterior: </source>
        <translation>Plane Radiant Temperature - Back: </translation>
    </message>
    <message>
        <source>Diferença entre as Temperaturas Radiantes:</source>
        <translation>Radiant Temperature Difference:</translation>
    </message>
</context>
<context>
    <name>SeatTexts</name>
    <message>
        <source>a parede frontal</source>
        <translation>the front wall</translation>
    </message>
    <message>
        <source>a parede posterior</source>
        <translation>the back wall</translation>
    </message>
    <message>
        <source>a parede esquerda</source>
        <translation>the left wall</translation>
    </message>
    <message>
        <source>a parede direita</source>
        <translation>the right wall</translation>
    </message>
    <message>
        <source>o teto</source>
        <translation>the ceiling</translation>
    </message>
    <message>
        <source>o piso</source>
        <translation>the floor</translation>
    </message>
    <message>
        <source>sem categoria</source>
        <translation>no category</translation>
    </message>
    <message>
        <source>categoria %1</source>
        <translation>category %1</translation>
    </message>
    <message>
        <source>temperatura do ar</source>
        <translation>air temperature</translation>
    </message>
    <message>
        <source>temperatura radiante média</source>
        <translation>mean radiant temperature</translation>
    </message>
    <message>
        <source>velocidade do ar</source>
        <translation>air speed</translation>
    </message>
    <message>
        <source>taxa metabólica</source>
        <translation>metabolic rate</translation>
    </message>
    <message>
        <source>isolamento da roupa</source>
        <translation>clothing insulation</translation>
    </message>
    <message>
        <source>pressão parcial do vapor d&apos;água</source>
        <translation>partial water vapor pressure</translation>
    </message>
    <message>
        <source>nenhuma</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Assimetria radiante frontal – posterior:</source>
        <translation>Front – back radiant asymmetry:</translation>
    </message>
    <message>
        <source>Assimetria radiante esquerda – direita:</source>
        <translation>Left – right radiant asymmetry:</translation>
    </message>
    <message>
        <source>Assimetria radiante vertical (teto – piso):</source>
        <translation>Vertical radiant asymmetry (ceiling – floor):</translation>
    </message>
    <message>
        <source>Temperatura do piso:</source>
        <translation>Floor temperature:</translation>
    </message>
    <message>
        <source>Diferença vertical da temperatura do ar:</source>
        <translation>Vertical air temperature difference:</translation>
    </message>
    <message>
        <source>Corrente de ar (DR):</source>
        <translation>Draft (DR):</translation>
    </message>
    <message>
        <source>Corrente de ar nos tornozelos (PPD):</source>
        <translation>Ankle draft (PPD):</translation>
    </message>
    <message>
        <source>%1 de insatisfeitos, %2</source>
        <translation>%1 dissatisfied, %2</translation>
    </message>
    <message>
        <source>fora da faixa de validade da curva (Δt &lt; %1), %2</source>
        <translation>outside the curve&apos;s range of validity (Δt &lt; %1), %2</translation>
    </message>
    <message>
        <source> (fora da faixa de validade do modelo)</source>
        <translation> (outside the model&apos;s range of validity)</translation>
    </message>
    <message>
        <source>atende ao limite de %1</source>
        <translation>meets the limit of %1</translation>
    </message>
    <message>
        <source>não atende ao limite de %1</source>
        <translation>does not meet the limit of %1</translation>
    </message>
    <message>
        <source>sem assimetria (os dois lados iguais): %1; %2</source>
        <translation>no asymmetry (both sides equal): %1; %2</translation>
    </message>
    <message>
        <source>%1, mais quente, a causa</source>
        <translation>%1, warmer, causes it</translation>
    </message>
    <message>
        <source>%1, %2, a causa; %3 é o lado mais quente</source>
        <translation>%1, %2, causes it; %3 is the warmer side</translation>
    </message>
    <message>
        <source>mais frio</source>
        <comment>the ceiling or the floor</comment>
        <translation>cooler</translation>
    </message>
    <message>
        <source>mais fria</source>
        <comment>a wall</comment>
        <translation>cooler</translation>
    </message>
    <message>
        <source>; a curva do teto frio, a da norma para o piso mais quente que o teto</source>
        <translation>; the cool ceiling&apos;s curve, the standard&apos;s for a floor warmer than the ceiling</translation>
    </message>
    <message>
        <source>não atende</source>
        <translation>does not meet</translation>
    </message>
    <message>
        <source>%1 de insatisfeitos (informativo)</source>
        <translation>%1 dissatisfied (informative)</translation>
    </message>
    <message>
        <source>fora da faixa de validade da curva (Δt &lt; %1)</source>
        <translation>outside the curve&apos;s range of validity (Δt &lt; %1)</translation>
    </message>
    <message>
        <source>%1 ao limite de %2 (tabela 5.3.4.1)</source>
        <translation>%1 the limit of %2 (table 5.3.4.1)</translation>
    </message>
    <message>
        <source>%1 à faixa de %2 a %3 (5.3.4.4); %4</source>
        <translation>%1 the range of %2 to %3 (5.3.4.4); %4</translation>
    </message>
    <message>
        <source>%1 ao limite de %2, %3 (5.3.4.3); %4</source>
        <translation>%1 the limit of %2, %3 (5.3.4.3); %4</translation>
    </message>
    <message>
        <source>sentado</source>
        <translation>seated</translation>
    </message>
    <message>
        <source>em pé</source>
        <translation>standing</translation>
    </message>
    <message>
        <source>%1 de insatisfeitos: %2 ao limite de %3 (5.3.4.2)</source>
        <translation>%1 dissatisfied: %2 the limit of %3 (5.3.4.2)</translation>
    </message>
    <message>
        <source>; fora do intervalo de aplicação: velocidade relativa do ar de %1 m/s ou mais</source>
        <translation>; outside the range of application: relative air speed of %1 m/s or more</translation>
    </message>
    <message>
        <source>informativo (%1): a %2 julga a dos tornozelos</source>
        <translation>informative (%1): %2 judges the ankle draft</translation>
    </message>
    <message>
        <source>não avaliada: a diferença vertical não foi informada</source>
        <translation>not assessed: the vertical difference was not entered</translation>
    </message>
    <message>
        <source>não avaliada: modelo da %1</source>
        <translation>not assessed: a model of %1 only</translation>
    </message>
    <message>
        <source>não avaliada: pede a velocidade do ar nos tornozelos, a temperatura do ar e o PMV</source>
        <translation>not assessed: needs the air speed at the ankles, the air temperature and the PMV</translation>
    </message>
    <message>
        <source>pede a temperatura do ar</source>
        <translation>needs the air temperature</translation>
    </message>
    <message>
        <source>Desconforto local (%1, anexo A)</source>
        <translation>Local discomfort (%1, annex A)</translation>
    </message>
    <message>
        <source>Desconforto local (%1, 5.3.4)</source>
        <translation>Local discomfort (%1, 5.3.4)</translation>
    </message>
    <message>
        <source>não calculado: nenhum efeito de resfriamento até 40 K dá, com o ar parado, o SET do ar em movimento</source>
        <translation>not computed: no cooling effect up to 40 K gives, in still air, the SET of the moving air</translation>
    </message>
    <message>
        <source>não calculado: a temperatura da superfície da roupa não converge em 150 passos</source>
        <translation>not computed: the clothing surface temperature does not converge in 150 iterations</translation>
    </message>
    <message>
        <source>não calculado</source>
        <translation>not computed</translation>
    </message>
    <message>
        <source>velocidade relativa do ar %1 m/s, isolamento dinâmico %2 clo, efeito de resfriamento %3, SET %4</source>
        <translation>relative air speed %1 m/s, dynamic clothing insulation %2 clo, cooling effect %3, SET %4</translation>
    </message>
    <message>
        <source>o corpo inteiro (PMV)</source>
        <translation>the whole body (PMV)</translation>
    </message>
    <message>
        <source>a assimetria radiante frontal – posterior</source>
        <translation>the front – back radiant asymmetry</translation>
    </message>
    <message>
        <source>a assimetria radiante esquerda – direita</source>
        <translation>the left – right radiant asymmetry</translation>
    </message>
    <message>
        <source>a assimetria radiante vertical</source>
        <translation>the vertical radiant asymmetry</translation>
    </message>
    <message>
        <source>a temperatura do piso</source>
        <translation>the floor temperature</translation>
    </message>
    <message>
        <source>a diferença vertical da temperatura do ar</source>
        <translation>the vertical air temperature difference</translation>
    </message>
    <message>
        <source>a corrente de ar</source>
        <translation>the draft</translation>
    </message>
    <message>
        <source>a corrente de ar nos tornozelos</source>
        <translation>the ankle draft</translation>
    </message>
    <message>
        <source>velocidade relativa do ar</source>
        <translation>relative air speed</translation>
    </message>
    <message>
        <source>Fora do intervalo de aplicação da %1: %2.</source>
        <translation>Outside the range of application of %1: %2.</translation>
    </message>
    <message>
        <source>Informe a temperatura do ar para avaliar o assento (PMV, PPD e corrente de ar).</source>
        <translation>Enter the air temperature to assess the seat (PMV, PPD and draft).</translation>
    </message>
    <message>
        <source>%1 &lt; PMV &lt; +%2</source>
        <translation>%1 &lt; PMV &lt; +%2</translation>
    </message>
    <message>
        <source>pela %1 (PMV, 5.3; desconforto local, 5.3.4)</source>
        <translation>by %1 (PMV, 5.3; local discomfort, 5.3.4)</translation>
    </message>
    <message>
        <source>; o desconforto local (5.3.4) não se aplica a partir de %1 clo ou %2 met</source>
        <translation>; local discomfort (5.3.4) does not apply from %1 clo or %2 met on</translation>
    </message>
    <message>
        <source>o PMV %1</source>
        <translation>the PMV %1</translation>
    </message>
    <message>
        <source>%1, o assento não atende ao critério: falha %2; %3%4.</source>
        <translation>%1, the seat does not meet the criterion: %2 fails; %3%4.</translation>
    </message>
    <message>
        <source>%1, o assento fica sem veredito: %2%3.</source>
        <translation>%1, the seat has no verdict: %2%3.</translation>
    </message>
    <message>
        <source>%1, o assento atende ao critério: PMV de %2 (%3)%4.</source>
        <translation>%1, the seat meets the criterion: PMV of %2 (%3)%4.</translation>
    </message>
    <message>
        <source> e os itens locais nos limites</source>
        <translation> and the local items within their limits</translation>
    </message>
    <message>
        <source>%1, o assento não atende ao critério: falha %2 (PMV de %3; %4)%5.</source>
        <translation>%1, the seat does not meet the criterion: %2 fails (PMV of %3; %4)%5.</translation>
    </message>
    <message>
        <source>pela %1 (anexo A)</source>
        <translation>by %1 (annex A)</translation>
    </message>
    <message>
        <source>%1, o assento fica sem categoria: o PMV %2</source>
        <translation>%1, the seat has no category: the PMV %2</translation>
    </message>
    <message>
        <source>; dos itens locais, o pior é de categoria %1 (%2)</source>
        <translation>; of the local items, the worst is of category %1 (%2)</translation>
    </message>
    <message>
        <source>o assento não atinge categoria alguma (A, B ou C)</source>
        <translation>the seat reaches no category (A, B or C)</translation>
    </message>
    <message>
        <source>o assento é de categoria %1</source>
        <translation>the seat is of category %1</translation>
    </message>
    <message>
        <source>%1, %2; decide %3.</source>
        <translation>%1, %2; decided by %3.</translation>
    </message>
    <message>
        <source>Temperatura operativa</source>
        <translation>Operative temperature</translation>
    </message>
    <message>
        <source>Assimetria frontal – posterior</source>
        <translation>Front – back asymmetry</translation>
    </message>
    <message>
        <source>Assimetria esquerda – direita</source>
        <translation>Left – right asymmetry</translation>
    </message>
    <message>
        <source>Assimetria vertical (teto – piso)</source>
        <translation>Vertical asymmetry (ceiling – floor)</translation>
    </message>
    <message>
        <source>PPD (%)</source>
        <translation>PPD (%)</translation>
    </message>
    <message>
        <source>t_o (°C)</source>
        <translation>t_o (°C)</translation>
    </message>
    <message>
        <source>Δt (K)</source>
        <translation>Δt (K)</translation>
    </message>
    <message>
        <source>Informe a temperatura do ar para mapear o PMV e o PPD.</source>
        <translation>Enter the air temperature to map the PMV and the PPD.</translation>
    </message>
    <message>
        <source>%1 do piso tem %2 &lt; PMV &lt; +%3 (categoria B da %4, critério da %5).</source>
        <translation>%1 of the floor has %2 &lt; PMV &lt; +%3 (category B of %4, the criterion of %5).</translation>
    </message>
    <message>
        <source>%1 do piso tem PPD abaixo de 10 %.</source>
        <translation>%1 of the floor has a PPD below 10 %.</translation>
    </message>
    <message>
        <source>Informe a temperatura do ar para mapear a temperatura operativa.</source>
        <translation>Enter the air temperature to map the operative temperature.</translation>
    </message>
    <message>
        <source>A temperatura operativa vai de %1 a %2 no piso.</source>
        <translation>The operative temperature ranges from %1 to %2 over the floor.</translation>
    </message>
    <message>
        <source> A linha preta é o limite; o círculo, o elemento do estudo.</source>
        <translation> The black line is the limit; the circle, the study&apos;s element.</translation>
    </message>
    <message>
        <source> O círculo é o elemento do estudo.</source>
        <translation> The circle is the study&apos;s element.</translation>
    </message>
    <message>
        <source>atende</source>
        <translation>meets</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>Encerrando o aplicativo...</source>
        <translation>Closing the program...</translation>
    </message>
    <message>
        <source>Tem certeza que deseja fechar o aplicativo?</source>
        <translation>Are you sure you want to close the program?</translation>
    </message>
</context>
<context>
    <name>StudyFile</name>
    <message>
        <source>não há espaço livre no disco</source>
        <translation>there is no free space on the disk</translation>
    </message>
    <message>
        <source>a cota de disco do usuário acabou</source>
        <translation>the user&apos;s disk quota is used up</translation>
    </message>
    <message>
        <source>o arquivo é grande demais para o sistema de arquivos</source>
        <translation>the file is too large for the file system</translation>
    </message>
    <message>
        <source>erro de entrada e saída no disco</source>
        <translation>input/output error on the disk</translation>
    </message>
    <message>
        <source>permissão negada</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>o sistema de arquivos é somente leitura</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>a pasta não existe</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>parte do caminho não é uma pasta</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>o nome é longo demais</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>o caminho tem links simbólicos demais</source>
        <translation>the path has too many symbolic links</translation>
    </message>
    <message>
        <source>o arquivo temporário ficou em outro sistema de arquivos</source>
        <translation>the temporary file ended up on another file system</translation>
    </message>
    <message>
        <source>Não foi possível salvar “%1”: %2.</source>
        <translation>Could not save “%1”: %2.</translation>
    </message>
    <message>
        <source>não é um arquivo comum</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>dd/MM/yyyy &apos;às&apos; HH:mm</source>
        <translation>yyyy-MM-dd &apos;at&apos; HH:mm</translation>
    </message>
    <message>
        <source>Não foi possível usar a pasta de recuperação “%1”: %2.</source>
        <translation>Could not use the recovery folder “%1”: %2.</translation>
    </message>
    <message>
        <source>a pasta acima dela não pôde ser criada</source>
        <translation>the folder above it could not be created</translation>
    </message>
    <message>
        <source>não é uma pasta</source>
        <translation>it is not a folder</translation>
    </message>
    <message>
        <source>O estudo não salvo guardado em “%1” não pôde ser recuperado: %2.</source>
        <translation>The unsaved study kept in “%1” could not be recovered: %2.</translation>
    </message>
    <message>
        <source> Ele foi mantido como “%1”.</source>
        <translation> It was kept as “%1”.</translation>
    </message>
    <message>
        <source>é um link simbólico</source>
        <translation>it is a symbolic link</translation>
    </message>
    <message>
        <source>não pôde ser lido (%1)</source>
        <translation>it could not be read (%1)</translation>
    </message>
    <message>
        <source>não é um arquivo comum (é uma pasta)</source>
        <translation>it is not a regular file (it is a folder)</translation>
    </message>
    <message>
        <source>tem %1 bytes, mais que o limite de 1 MiB</source>
        <translation>it has %1 bytes, more than the limit of 1 MiB</translation>
    </message>
    <message>
        <source>O estudo não salvo de %1 não pôde ser guardado para recuperação: %2</source>
        <translation>The unsaved study of %1 could not be kept for recovery: %2</translation>
    </message>
    <message>
        <source>caractere de controle dentro de um texto (use um escape como \n)</source>
        <translation>a control character inside a string (use an escape such as \n)</translation>
    </message>
    <message>
        <source>sequência de escape inválida</source>
        <translation>an invalid escape sequence</translation>
    </message>
    <message>
        <source>metade de um par substituto UTF-16 sem a outra</source>
        <translation>one half of a UTF-16 surrogate pair without the other</translation>
    </message>
    <message>
        <source>texto com UTF-8 inválido</source>
        <translation>a string with invalid UTF-8</translation>
    </message>
    <message>
        <source>texto sem aspas de fechamento</source>
        <translation>a string without its closing quote</translation>
    </message>
    <message>
        <source>número grande demais</source>
        <translation>a number too large</translation>
    </message>
    <message>
        <source>número inválido</source>
        <translation>an invalid number</translation>
    </message>
    <message>
        <source>o texto acaba antes do fim do documento</source>
        <translation>the text ends before the end of the document</translation>
    </message>
    <message>
        <source>há texto depois do fim</source>
        <translation>there is text after the end</translation>
    </message>
    <message>
        <source>falta “:” depois do nome</source>
        <translation>“:” missing after the name</translation>
    </message>
    <message>
        <source>falta um nome entre aspas</source>
        <translation>a quoted name missing</translation>
    </message>
    <message>
        <source>falta “,” ou “}”</source>
        <translation>“,” or “}” missing</translation>
    </message>
    <message>
        <source>falta “,” ou “]”</source>
        <translation>“,” or “]” missing</translation>
    </message>
    <message>
        <source>valor inválido</source>
        <translation>an invalid value</translation>
    </message>
    <message>
        <source>o arquivo não existe</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>não é um arquivo comum (%1)</source>
        <translation>it is not a regular file (%1)</translation>
    </message>
    <message>
        <source>os links simbólicos do caminho formam um laço</source>
        <translation>the symbolic links of the path form a loop</translation>
    </message>
    <message>
        <source>o texto não está em UTF-8 (linha %1, coluna %2)</source>
        <translation>the text is not in UTF-8 (line %1, column %2)</translation>
    </message>
    <message>
        <source>não é JSON válido: %1 na linha %2, coluna %3</source>
        <translation>it is not valid JSON: %1 at line %2, column %3</translation>
    </message>
    <message>
        <source>o JSON não é um objeto</source>
        <translation>the JSON is not an object</translation>
    </message>
    <message>
        <source>não é um estudo deste programa (o campo format é “%1”, e não “%2”)</source>
        <translation>it is not a study of this program (the format field is “%1”, not “%2”)</translation>
    </message>
    <message>
        <source>é da versão %1 do formato, mais nova que a %2, a que este programa lê</source>
        <translation>it is of version %1 of the format, newer than %2, the one this program reads</translation>
    </message>
    <message>
        <source>falta o campo %1</source>
        <translation>the field %1 is missing</translation>
    </message>
    <message>
        <source>o campo %1 não é %2</source>
        <translation>the field %1 is not %2</translation>
    </message>
    <message>
        <source>o campo %1 tem um valor inválido (%2)</source>
        <translation>the field %1 has an invalid value (%2)</translation>
    </message>
    <message>
        <source>Não foi possível abrir “%1”: %2.</source>
        <translation>Could not open “%1”: %2.</translation>
    </message>
    <message>
        <source>um objeto</source>
        <translation>an object</translation>
    </message>
    <message>
        <source>um texto</source>
        <translation>a string</translation>
    </message>
    <message>
        <source>não é um separador decimal</source>
        <translation>not a decimal separator</translation>
    </message>
    <message>
        <source>não é um separador de milhares</source>
        <translation>not a thousands separator</translation>
    </message>
    <message>
        <source>igual ao separador decimal</source>
        <translation>the same as the decimal separator</translation>
    </message>
    <message>
        <source>um número</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>não tem dados comuns</source>
        <translation>it has no regular data</translation>
    </message>
    <message>
        <source>o estudo teria %1 bytes, mais que o limite de 1 MiB de um arquivo de estudo</source>
        <translation>the study would have %1 bytes, more than the 1 MiB limit of a study file</translation>
    </message>
</context>
<context>
    <name>StudyPrint</name>
    <message>
        <source>Frontal</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Posterior</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Esquerda</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Direita</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Teto</source>
        <translation>Ceiling</translation>
    </message>
    <message>
        <source>Piso</source>
        <translation>Floor</translation>
    </message>
    <message>
        <source>Estudo sem nome</source>
        <translation>Untitled study</translation>
    </message>
    <message>
        <source>dd/MM/yyyy HH:mm</source>
        <translation>yyyy-MM-dd HH:mm</translation>
    </message>
    <message>
        <source>Ocupante e ar no assento</source>
        <translation>Occupant and air at the seat</translation>
    </message>
    <message>
        <source>Postura: %1; Método: %2</source>
        <translation>Posture: %1; Method: %2</translation>
    </message>
    <message>
        <source>Em pé</source>
        <translation>Standing</translation>
    </message>
    <message>
        <source>Sentado</source>
        <translation>Seated</translation>
    </message>
    <message>
        <source>Corpo inteiro (%1)</source>
        <translation>Whole body (%1)</translation>
    </message>
    <message>
        <source>Temperatura radiante média da postura: %1</source>
        <translation>Mean radiant temperature of the posture: %1</translation>
    </message>
    <message>
        <source>; Temperatura operativa: %1</source>
        <translation>; Operative temperature: %1</translation>
    </message>
    <message>
        <source>PMV e PPD: %1</source>
        <translation>PMV and PPD: %1</translation>
    </message>
    <message>
        <source>PMV: %1; PPD: %2</source>
        <translation>PMV: %1; PPD: %2</translation>
    </message>
    <message>
        <source>PMV: %1; PPD: %2; Categoria (tabela A.1): %3</source>
        <translation>PMV: %1; PPD: %2; Category (table A.1): %3</translation>
    </message>
    <message>
        <source>Calculado com </source>
        <translation>Computed with </translation>
    </message>
    <message>
        <source>; PMV, PPD e temperatura operativa pedem a temperatura do ar</source>
        <translation>; PMV, PPD and operative temperature need the air temperature</translation>
    </message>
    <message>
        <source>Temperatura radiante plana nas seis direções</source>
        <translation>Plane radiant temperature in the six directions</translation>
    </message>
    <message>
        <source>Temperatura radiante média</source>
        <translation>Mean radiant temperature</translation>
    </message>
    <message>
        <source>Sentado: %1; Em pé: %2</source>
        <translation>Seated: %1; Standing: %2</translation>
    </message>
    <message>
        <source>Avaliação do assento</source>
        <translation>Seat assessment</translation>
    </message>
    <message>
        <source>Corrija a entrada marcada: %1.</source>
        <translation>Correct the marked entry: %1.</translation>
    </message>
    <message>
        <source>A avaliação parou: %1</source>
        <translation>The assessment stopped: %1</translation>
    </message>
    <message>
        <source>Cartas de conforto</source>
        <translation>Comfort charts</translation>
    </message>
    <message>
        <source>As cartas de conforto pedem a temperatura do ar.</source>
        <translation>The comfort charts need the air temperature.</translation>
    </message>
    <message>
        <source>A carta do modelo adaptativo pede a temperatura externa.</source>
        <translation>The adaptive model&apos;s chart needs the outdoor temperature.</translation>
    </message>
    <message>
        <source>A carta não pôde ser calculada para este ocupante.</source>
        <translation>The chart could not be computed for this occupant.</translation>
    </message>
    <message>
        <source>O elemento e as suas seis faces (°C)</source>
        <translation>The element and its six faces (°C)</translation>
    </message>
    <message>
        <source>Mapa do piso à altura do elemento: %1</source>
        <translation>Floor map at the element&apos;s height: %1</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Conforto radiante</source>
        <translation>Radiant comfort</translation>
    </message>
    <message>
        <source>Para a análise das seis direções, calcule as duas faces e as temperaturas radiantes planas.</source>
        <translation>For the analysis in six directions, calculate both faces and the plane radiant temperatures.</translation>
    </message>
    <message>
        <source>Não foi possível exportar o PDF para “%1”: as páginas não puderam ser feitas.</source>
        <translation>Could not export the PDF to “%1”: the pages could not be laid out.</translation>
    </message>
    <message>
        <source>Não foi possível exportar o PDF para “%1”: %2.</source>
        <translation>Could not export the PDF to “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>StudyRun</name>
    <message>
        <source>Calcule os fatores de forma!</source>
        <translation>Calculate the view factors!</translation>
    </message>
    <message>
        <source>Você deve calcular os fatores de forma antes de solicitar o cálculo das temperaturas radiantes planas.</source>
        <translation>You must calculate the view factors before asking for the plane radiant temperatures.</translation>
    </message>
    <message>
        <source>N/D</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>“Calcular” da parede frontal</source>
        <translation>front wall&apos;s “Calculate”</translation>
    </message>
    <message>
        <source>“Calcular” da parede posterior</source>
        <translation>back wall&apos;s “Calculate”</translation>
    </message>
    <message>
        <source>“Calcular” da janela principal</source>
        <translation>main window&apos;s “Calculate”</translation>
    </message>
    <message>
        <source>O estudo parou no </source>
        <translation>The study stopped at the </translation>
    </message>
</context>
<context>
    <name>ui::ComfortChartPane</name>
    <message>
        <source>Vista da carta</source>
        <translation>Chart view</translation>
    </message>
    <message>
        <source>Vista:</source>
        <translation>View:</translation>
    </message>
    <message>
        <source>Carta de conforto</source>
        <translation>Comfort chart</translation>
    </message>
    <message>
        <source>PNG…</source>
        <translation>PNG…</translation>
    </message>
    <message>
        <source>Exportar a carta em PNG</source>
        <translation>Export the chart as PNG</translation>
    </message>
    <message>
        <source>Salva a carta como imagem PNG</source>
        <translation>Saves the chart as a PNG image</translation>
    </message>
    <message>
        <source>SVG…</source>
        <translation>SVG…</translation>
    </message>
    <message>
        <source>Exportar a carta em SVG</source>
        <translation>Export the chart as SVG</translation>
    </message>
    <message>
        <source>Salva a carta como desenho SVG</source>
        <translation>Saves the chart as an SVG drawing</translation>
    </message>
    <message>
        <source>Informe a temperatura externa para ver a carta do modelo adaptativo.</source>
        <translation>Enter the outdoor temperature to see the adaptive model&apos;s chart.</translation>
    </message>
    <message>
        <source>A carta espera uma avaliação completa do assento.</source>
        <translation>The chart waits for a complete assessment of the seat.</translation>
    </message>
    <message>
        <source>Não há carta a exportar: %1</source>
        <translation>There is no chart to export: %1</translation>
    </message>
    <message>
        <source>Exportar carta em SVG</source>
        <translation>Export Chart as SVG</translation>
    </message>
    <message>
        <source>Exportar carta em PNG</source>
        <translation>Export Chart as PNG</translation>
    </message>
    <message>
        <source>carta.</source>
        <translation>chart.</translation>
    </message>
    <message>
        <source>SVG (*.svg)</source>
        <translation>SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>A carta não pôde ser desenhada para “%1”.</source>
        <translation>The chart could not be drawn to “%1”.</translation>
    </message>
    <message>
        <source>A carta foi exportada para “%1”.</source>
        <translation>The chart was exported to “%1”.</translation>
    </message>
</context>
<context>
    <name>ui::ComfortWindow</name>
    <message>
        <source>Frontal:</source>
        <translation>Front:</translation>
    </message>
    <message>
        <source>Temperatura radiante plana da face voltada para a parede frontal, em °C</source>
        <translation>Plane radiant temperature of the face toward the front wall, in °C</translation>
    </message>
    <message>
        <source>Posterior:</source>
        <translation>Back:</translation>
    </message>
    <message>
        <source>Temperatura radiante plana da face voltada para a parede posterior, em °C</source>
        <translation>Plane radiant temperature of the face toward the back wall, in °C</translation>
    </message>
    <message>
        <source>Esquerda:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>Temperatura radiante plana da face voltada para a parede esquerda, em °C</source>
        <translation>Plane radiant temperature of the face toward the left wall, in °C</translation>
    </message>
    <message>
        <source>Direita:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>Temperatura radiante plana da face voltada para a parede direita, em °C</source>
        <translation>Plane radiant temperature of the face toward the right wall, in °C</translation>
    </message>
    <message>
        <source>Teto:</source>
        <translation>Ceiling:</translation>
    </message>
    <message>
        <source>Temperatura radiante plana da face voltada para o teto, em °C</source>
        <translation>Plane radiant temperature of the face toward the ceiling, in °C</translation>
    </message>
    <message>
        <source>Piso:</source>
        <translation>Floor:</translation>
    </message>
    <message>
        <source>Temperatura radiante plana da face voltada para o piso, em °C</source>
        <translation>Plane radiant temperature of the face toward the floor, in °C</translation>
    </message>
    <message>
        <source>Conforto Radiante</source>
        <translation>Radiant Comfort</translation>
    </message>
    <message>
        <source>Temperaturas das superfícies</source>
        <translation>Surface temperatures</translation>
    </message>
    <message>
        <source>Temperaturas radiantes (ISO 7726:1998), em °C</source>
        <translation>Radiant temperatures (ISO 7726:1998), in °C</translation>
    </message>
    <message>
        <source>Temperatura radiante média de uma pessoa sentada, em °C</source>
        <translation>Mean radiant temperature of a seated person, in °C</translation>
    </message>
    <message>
        <source>Temperatura radiante média de uma pessoa em pé, em °C</source>
        <translation>Mean radiant temperature of a standing person, in °C</translation>
    </message>
    <message>
        <source>Média, sentado:</source>
        <translation>Mean, seated:</translation>
    </message>
    <message>
        <source>Média, em pé:</source>
        <translation>Mean, standing:</translation>
    </message>
    <message>
        <source>Desenho do elemento</source>
        <translation>Drawing of the element</translation>
    </message>
    <message>
        <source>Mapa do piso</source>
        <translation>Floor map</translation>
    </message>
    <message>
        <source>Carta de conforto</source>
        <translation>Comfort chart</translation>
    </message>
    <message>
        <source>Mapa do piso à altura do elemento</source>
        <translation>Floor map at the element&apos;s height</translation>
    </message>
    <message>
        <source>Grandeza do mapa</source>
        <translation>Map quantity</translation>
    </message>
    <message>
        <source>Grandeza do mapa:</source>
        <translation>Map quantity:</translation>
    </message>
    <message>
        <source>Cálculo do mapa</source>
        <translation>Map computation</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fecha esta janela e para o mapa em cálculo</source>
        <translation>Closes this window and stops the map under way</translation>
    </message>
    <message>
        <source>os fatores de forma das faces frontal e posterior</source>
        <translation>the view factors of the front and back faces</translation>
    </message>
    <message>
        <source>os fatores de forma da face frontal</source>
        <translation>the view factors of the front face</translation>
    </message>
    <message>
        <source>os fatores de forma da face posterior</source>
        <translation>the view factors of the back face</translation>
    </message>
    <message>
        <source>as temperaturas radiantes planas (janela principal)</source>
        <translation>the plane radiant temperatures (main window)</translation>
    </message>
    <message>
        <source>Superfícies (°C): –</source>
        <translation>Surfaces (°C): –</translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <comment>the last of a list</comment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Para a análise, calcule antes %1.</source>
        <translation>For the analysis, first calculate %1.</translation>
    </message>
    <message>
        <source>a face frontal e, depois, a posterior</source>
        <translation>the front face and then the back one</translation>
    </message>
    <message>
        <source>a face posterior</source>
        <translation>the back face</translation>
    </message>
    <message>
        <source>A face posterior foi calculada com outras distâncias que a frontal (%1 na janela da parede frontal): calcule de novo %2, para não misturar duas salas.</source>
        <translation>The back face was calculated with other distances than the front one (%1 in the front wall&apos;s window): calculate %2 again, so as not to mix two rooms.</translation>
    </message>
    <message>
        <source>Sala de %1 × %2 × %3 (largura × comprimento × pé-direito); elemento a %4 da parede esquerda, %5 da frontal e %6 do piso.</source>
        <translation>Room of %1 × %2 × %3 (width × length × ceiling height); element %4 from the left wall, %5 from the front one and %6 from the floor.</translation>
    </message>
    <message>
        <source>Superfícies (°C): frontal %1, posterior %2, esquerda %3, direita %4, teto %5, piso %6.</source>
        <translation>Surfaces (°C): front %1, back %2, left %3, right %4, ceiling %5, floor %6.</translation>
    </message>
    <message>
        <source>A avaliação do assento espera o estudo completo.</source>
        <translation>The seat assessment waits for the complete study.</translation>
    </message>
    <message>
        <source>A carta de conforto espera o estudo completo.</source>
        <translation>The comfort chart waits for the complete study.</translation>
    </message>
    <message>
        <source>O elemento e a temperatura radiante plana de cada face, em °C: </source>
        <translation>The element and the plane radiant temperature of each face, in °C: </translation>
    </message>
    <message>
        <source>A análise parou: %1</source>
        <translation>The analysis stopped: %1</translation>
    </message>
    <message>
        <source>Corrija a entrada marcada: %1.</source>
        <translation>Correct the marked entry: %1.</translation>
    </message>
    <message>
        <source>A avaliação parou: %1</source>
        <translation>The assessment stopped: %1</translation>
    </message>
    <message>
        <source>Informe a temperatura do ar para ver a carta de conforto.</source>
        <translation>Enter the air temperature to see the comfort chart.</translation>
    </message>
    <message>
        <source>Mapa interrompido.</source>
        <translation>Map interrupted.</translation>
    </message>
    <message>
        <source>Calculando o mapa…</source>
        <translation>Computing the map…</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>N/D</source>
        <translation>N/A</translation>
    </message>
</context>
<context>
    <name>ui::OccupantInputs</name>
    <message>
        <source>vazia: a avaliação do corpo inteiro e da corrente de ar pede a temperatura do ar</source>
        <translation>empty: the whole body&apos;s and the draft&apos;s assessment needs the air temperature</translation>
    </message>
    <message>
        <source>vazia: não avaliada (ar à altura da cabeça menos o ar à altura dos tornozelos)</source>
        <translation>empty: not assessed (air at head height less air at ankle height)</translation>
    </message>
    <message>
        <source>vazia: a corrente de ar nos tornozelos não é avaliada (a 0,1 m do piso)</source>
        <translation>empty: the ankle draft is not assessed (0.1 m above the floor)</translation>
    </message>
    <message>
        <source>vazia: o modelo adaptativo pede a temperatura externa</source>
        <translation>empty: the adaptive model needs the outdoor temperature</translation>
    </message>
    <message>
        <source>Reclinado</source>
        <translation>Reclining</translation>
    </message>
    <message>
        <source>Sentado, relaxado</source>
        <translation>Seated, relaxed</translation>
    </message>
    <message>
        <source>Atividade sedentária (escritório, residência, escola, laboratório)</source>
        <translation>Sedentary activity (office, dwelling, school, laboratory)</translation>
    </message>
    <message>
        <source>Em pé, atividade leve (compras, laboratório, indústria leve)</source>
        <translation>Standing, light activity (shopping, laboratory, light industry)</translation>
    </message>
    <message>
        <source>Em pé, atividade média (vendedor, trabalho doméstico, máquinas)</source>
        <translation>Standing, medium activity (shop assistant, domestic work, machine work)</translation>
    </message>
    <message>
        <source>Caminhando no plano a 2 km/h</source>
        <translation>Walking on the level at 2 km/h</translation>
    </message>
    <message>
        <source>Caminhando no plano a 3 km/h</source>
        <translation>Walking on the level at 3 km/h</translation>
    </message>
    <message>
        <source>Caminhando no plano a 4 km/h</source>
        <translation>Walking on the level at 4 km/h</translation>
    </message>
    <message>
        <source>Caminhando no plano a 5 km/h</source>
        <translation>Walking on the level at 5 km/h</translation>
    </message>
    <message>
        <source>Calcinha, camiseta, short, meias finas, sandálias</source>
        <translation>Panties, T-shirt, shorts, light socks, sandals</translation>
    </message>
    <message>
        <source>Cueca, camisa de manga curta, calça leve, meias finas, sapatos</source>
        <translation>Underpants, shirt with short sleeves, light trousers, light socks, shoes</translation>
    </message>
    <message>
        <source>Calcinha, anágua, meia-calça, vestido, sapatos</source>
        <translation>Panties, petticoat, stockings, dress, shoes</translation>
    </message>
    <message>
        <source>Roupa de baixo, camisa, calça, meias, sapatos</source>
        <translation>Underwear, shirt, trousers, socks, shoes</translation>
    </message>
    <message>
        <source>Calcinha, camisa, calça, paletó, meias, sapatos</source>
        <translation>Panties, shirt, trousers, jacket, socks, shoes</translation>
    </message>
    <message>
        <source>Calcinha, meia-calça, blusa, saia longa, paletó, sapatos</source>
        <translation>Panties, stockings, blouse, long skirt, jacket, shoes</translation>
    </message>
    <message>
        <source>Roupa de baixo longa, camisa, calça, suéter com decote em V, paletó, meias, sapatos</source>
        <translation>Long underwear, shirt, trousers, V-neck sweater, jacket, socks, shoes</translation>
    </message>
    <message>
        <source>Roupa de baixo curta, camisa, calça, colete, paletó, sobretudo, meias, sapatos</source>
        <translation>Short underwear, shirt, trousers, vest, jacket, coat, socks, shoes</translation>
    </message>
    <message>
        <source>Ocupante e ar no assento</source>
        <translation>Occupant and air at the seat</translation>
    </message>
    <message>
        <source>Atividades típicas (ISO 7730:2005, anexo B)</source>
        <translation>Typical activities (ISO 7730:2005, annex B)</translation>
    </message>
    <message>
        <source>Atividades típicas (ISO 7730, anexo B)…</source>
        <translation>Typical activities (ISO 7730, annex B)…</translation>
    </message>
    <message>
        <source>Vestimentas típicas (ISO 7730:2005, anexo C)</source>
        <translation>Typical clothing ensembles (ISO 7730:2005, annex C)</translation>
    </message>
    <message>
        <source>Vestimentas típicas (ISO 7730, anexo C)…</source>
        <translation>Typical clothing ensembles (ISO 7730, annex C)…</translation>
    </message>
    <message>
        <source>Postura</source>
        <translation>Posture</translation>
    </message>
    <message>
        <source>Sentado</source>
        <translation>Seated</translation>
    </message>
    <message>
        <source>Em pé</source>
        <translation>Standing</translation>
    </message>
    <message>
        <source>Método</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Adaptativo ASHRAE 55</source>
        <translation>Adaptive ASHRAE 55</translation>
    </message>
    <message>
        <source>Adaptativo EN 16798-1</source>
        <translation>Adaptive EN 16798-1</translation>
    </message>
    <message>
        <source>Postura:</source>
        <translation>Posture:</translation>
    </message>
    <message>
        <source>Método:</source>
        <translation>Method:</translation>
    </message>
    <message>
        <source>%1: usada só pela ASHRAE 55-2020</source>
        <translation>%1: used by ASHRAE 55-2020 only</translation>
    </message>
    <message>
        <source>%1: usada só pelos métodos adaptativos</source>
        <translation>%1: used by the adaptive methods only</translation>
    </message>
</context>
<context>
    <name>ui::SeatMapView</name>
    <message>
        <source>frontal – posterior</source>
        <translation>front – back</translation>
    </message>
    <message>
        <source>esquerda – direita</source>
        <translation>left – right</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>parede frontal</source>
        <translation>front wall</translation>
    </message>
    <message>
        <source>fora de escala: o lado estreito ampliado %1 vezes</source>
        <translation>not to scale: the narrow side enlarged %1 times</translation>
    </message>
    <message>
        <source>a %1 da parede esquerda e %2 da parede frontal</source>
        <translation>%1 from the left wall and %2 from the front wall</translation>
    </message>
    <message>
        <source>O elemento do estudo, %1</source>
        <translation>The study&apos;s element, %1</translation>
    </message>
    <message>
        <source>Ponto %1</source>
        <translation>Point %1</translation>
    </message>
    <message>
        <source>%1: não calculado</source>
        <translation>%1: not computed</translation>
    </message>
    <message>
        <source>PMV, PPD e t_o: informe a temperatura do ar</source>
        <translation>PMV, PPD and t_o: enter the air temperature</translation>
    </message>
    <message>
        <source>sem assimetria</source>
        <translation>no asymmetry</translation>
    </message>
    <message>
        <source>atende</source>
        <translation>meets</translation>
    </message>
    <message>
        <source>não atende</source>
        <translation>does not meet</translation>
    </message>
    <message>
        <source>%1: %2; assimetrias: %3.</source>
        <translation>%1: %2; asymmetries: %3.</translation>
    </message>
</context>
<context>
    <name>ui::SeatPanel</name>
    <message>
        <source>Veredito do assento</source>
        <translation>Seat verdict</translation>
    </message>
    <message>
        <source>Intervalo de aplicação</source>
        <translation>Range of application</translation>
    </message>
    <message>
        <source>Informe a temperatura do ar para avaliar o assento (PMV, PPD e corrente de ar).</source>
        <translation>Enter the air temperature to assess the seat (PMV, PPD and draft).</translation>
    </message>
    <message>
        <source>Corpo inteiro</source>
        <translation>Whole body</translation>
    </message>
    <message>
        <source>Julgamento: </source>
        <translation>Judgement: </translation>
    </message>
    <message>
        <source>Assimetria da temperatura radiante %1, em K</source>
        <translation>Radiant temperature asymmetry %1, in K</translation>
    </message>
    <message>
        <source>Veredito da assimetria %1: porcentagem de insatisfeitos e limite</source>
        <translation>Verdict of the asymmetry %1: percentage dissatisfied and limit</translation>
    </message>
    <message>
        <source>Corpo inteiro (%1)</source>
        <translation>Whole body (%1)</translation>
    </message>
    <message>
        <source>não calculado</source>
        <translation>not computed</translation>
    </message>
    <message>
        <source>pede a temperatura do ar</source>
        <translation>needs the air temperature</translation>
    </message>
    <message>
        <source>Temperatura radiante média da postura</source>
        <translation>Mean radiant temperature of the posture</translation>
    </message>
    <message>
        <source>Temperatura operativa</source>
        <translation>Operative temperature</translation>
    </message>
    <message>
        <source>Categoria (tabela A.1)</source>
        <translation>Category (table A.1)</translation>
    </message>
    <message>
        <source>Calculado pela ASHRAE 55 com</source>
        <translation>Computed by ASHRAE 55 with</translation>
    </message>
    <message>
        <source>frontal – posterior</source>
        <translation>front – back</translation>
    </message>
    <message>
        <source>esquerda – direita</source>
        <translation>left – right</translation>
    </message>
    <message>
        <source>vertical (teto – piso)</source>
        <translation>vertical (ceiling – floor)</translation>
    </message>
</context>
<context>
    <name>ui::StudyFiles</name>
    <message>
        <source>Estudos (*.assimetria);;Todos os arquivos (*)</source>
        <translation>Studies (*.assimetria);;All files (*)</translation>
    </message>
    <message>
        <source>dd/MM/yyyy &apos;às&apos; HH:mm</source>
        <translation>yyyy-MM-dd &apos;at&apos; HH:mm</translation>
    </message>
    <message>
        <source>Recuperar o estudo não salvo de %1?</source>
        <translation>Recover the unsaved study of %1?</translation>
    </message>
    <message>
        <source>Não foi possível abrir outra janela para o estudo recuperado; ele será oferecido de novo no próximo início.</source>
        <translation>Could not open another window for the recovered study; it will be offered again at the next start.</translation>
    </message>
    <message>
        <source>O estudo “%1” foi alterado desde que foi salvo.
Salvar as alterações?</source>
        <translation>The study “%1” has changed since it was saved.
Save the changes?</translation>
    </message>
    <message>
        <source>Salvar as alterações?</source>
        <translation>Save the changes?</translation>
    </message>
    <message>
        <source>Abrir estudo</source>
        <translation>Open Study</translation>
    </message>
    <message>
        <source>estudo.assimetria</source>
        <translation>study.assimetria</translation>
    </message>
    <message>
        <source>Salvar estudo como</source>
        <translation>Save Study As</translation>
    </message>
    <message>
        <source>estudo</source>
        <translation>study</translation>
    </message>
    <message>
        <source>Exportar resultados em CSV</source>
        <translation>Export Results as CSV</translation>
    </message>
    <message>
        <source>Os resultados foram exportados para “%1”.</source>
        <translation>The results were exported to “%1”.</translation>
    </message>
    <message>
        <source>Exportar relatório em PDF</source>
        <translation>Export Report as PDF</translation>
    </message>
    <message>
        <source>O relatório foi exportado em PDF para “%1”.</source>
        <translation>The report was exported as PDF to “%1”.</translation>
    </message>
    <message>
        <source>%1
Versão %2

Software livre sob a GNU General Public License, versão 3 ou posterior (GPL-3.0-or-later).

%3</source>
        <translation>%1
Version %2

Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).

%3</translation>
    </message>
    <message>
        <source>Sobre</source>
        <translation>About</translation>
    </message>
    <message>
        <source>O arquivo “%1” não existe mais e foi tirado da lista de recentes.</source>
        <translation>The file “%1” no longer exists and was taken off the recent list.</translation>
    </message>
</context>
<context>
    <name>ui::ViewFactorWindow</name>
    <message>
        <source>Distância do elemento até o teto</source>
        <translation>Distance from the element to the ceiling</translation>
    </message>
    <message>
        <source>Distância do elemento até a parede lateral esquerda</source>
        <translation>Distance from the element to the left side wall</translation>
    </message>
    <message>
        <source>Distância do elemento até a parede lateral direita</source>
        <translation>Distance from the element to the right side wall</translation>
    </message>
    <message>
        <source>Distância do elemento até o piso</source>
        <translation>Distance from the element to the floor</translation>
    </message>
    <message>
        <source>Distância do elemento até a parede frontal</source>
        <translation>Distance from the element to the front wall</translation>
    </message>
    <message>
        <source>Distância do elemento até o teto: a d1 da face frontal</source>
        <translation>Distance from the element to the ceiling: the front face&apos;s d1</translation>
    </message>
    <message>
        <source>Distância do elemento até a parede lateral direita: a d3 da face frontal</source>
        <translation>Distance from the element to the right side wall: the front face&apos;s d3</translation>
    </message>
    <message>
        <source>Distância do elemento até a parede lateral esquerda: a d2 da face frontal</source>
        <translation>Distance from the element to the left side wall: the front face&apos;s d2</translation>
    </message>
    <message>
        <source>Distância do elemento até o piso: a d4 da face frontal</source>
        <translation>Distance from the element to the floor: the front face&apos;s d4</translation>
    </message>
    <message>
        <source>Distância do elemento até a parede posterior</source>
        <translation>Distance from the element to the back wall</translation>
    </message>
    <message>
        <source>Parede Frontal - Fator de Forma</source>
        <translation>Front Wall - View Factor</translation>
    </message>
    <message>
        <source>Frontal: </source>
        <translation>Front: </translation>
    </message>
    <message>
        <source>Parede Posterior - Fator de Forma</source>
        <translation>Back Wall - View Factor</translation>
    </message>
    <message>
        <source>Posterior: </source>
        <translation>Back: </translation>
    </message>
    <message>
        <source>Teto: </source>
        <translation>Ceiling: </translation>
    </message>
    <message>
        <source>Piso: </source>
        <translation>Floor: </translation>
    </message>
    <message>
        <source>Lat. Esq.: </source>
        <translation>Left Side: </translation>
    </message>
    <message>
        <source>Lat. Dir.: </source>
        <translation>Right Side: </translation>
    </message>
</context>
</TS>
