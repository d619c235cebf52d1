pirmas.MG
antras.MG
  tarpai .MG

neskaitomas.MG
