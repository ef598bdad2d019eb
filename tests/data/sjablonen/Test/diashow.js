// Diashow van de testset
function fnToonFoto(n) { return n; }
