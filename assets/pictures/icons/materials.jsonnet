(import 'style.libsonnet').family(import 'materials.libsonnet')
